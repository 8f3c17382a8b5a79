// settings.json as a player may have edited it: whatever decodes must store and decode
// again to the same record, and storing that record again must give the same text.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "fuzz/fuzz_check.h"
#include "game/settings.h"
#include "ulmix/json_file.h"

namespace {

bool SameRecord(const game::Settings& a, const game::Settings& b) {
  return a.Window.Location == b.Window.Location && a.Window.Size == b.Window.Size &&
         a.Window.VSync == b.Window.VSync && a.Window.Fullscreen == b.Window.Fullscreen &&
         a.Sound == b.Sound && a.HelpShown == b.HelpShown && a.Markers == b.Markers &&
         a.Volume == b.Volume;
}

bool Decode(const std::string& text, game::Settings& settings) {
  std::istringstream in(text);
  return ulmix::CreateJSONDecoder(settings)(in).has_value();
}

std::string Encode(const game::Settings& settings) {
  std::ostringstream out;
  FUZZ_CHECK(ulmix::JSONEncoder(out, settings).has_value());
  return out.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The game does not read a larger file at all.
  if (size > game::kMaxSettingsBytes) return 0;
  game::Settings settings;
  if (!Decode(std::string(reinterpret_cast<const char*>(data), size), settings)) return 0;

  const std::string stored = Encode(settings);
  FUZZ_CHECK(!stored.empty() && stored.back() == '\n');
  game::Settings reread;
  FUZZ_CHECK(Decode(stored, reread));
  FUZZ_CHECK(SameRecord(settings, reread));
  FUZZ_CHECK(Encode(reread) == stored);
  return 0;
}
