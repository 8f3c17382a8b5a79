// settings.json as a player may have edited it: whatever decodes must store and decode
// again to the same record, and storing that record again must give the same text.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "fuzz/fuzz_check.h"
#include "ulmix/json_file.h"
#include "zolp2021/settings.h"

namespace {

bool sameRecord(const zolp2021::Settings& a, const zolp2021::Settings& b) {
  return a.Window.Location == b.Window.Location && a.Window.Size == b.Window.Size &&
         a.Window.VSync == b.Window.VSync && a.Window.Fullscreen == b.Window.Fullscreen;
}

bool decode(const std::string& text, zolp2021::Settings& settings) {
  std::istringstream in(text);
  return ulmix::CreateJSONDecoder(settings)(in).has_value();
}

std::string encode(const zolp2021::Settings& settings) {
  std::ostringstream out;
  FUZZ_CHECK(ulmix::JSONEncoder(out, settings).has_value());
  return out.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The game does not read a larger file at all.
  if (size > zolp2021::kMaxSettingsBytes) return 0;
  zolp2021::Settings settings;
  if (!decode(std::string(reinterpret_cast<const char*>(data), size), settings)) return 0;

  const std::string stored = encode(settings);
  FUZZ_CHECK(!stored.empty() && stored.back() == '\n');
  zolp2021::Settings reread;
  FUZZ_CHECK(decode(stored, reread));
  FUZZ_CHECK(sameRecord(settings, reread));
  FUZZ_CHECK(encode(reread) == stored);
  return 0;
}
