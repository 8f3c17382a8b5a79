// textures.txt as an artist may have edited it: every entry comes out trimmed and split at
// its first colon, and writing the entries back as "name:path" lines reads the same again.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "fuzz/fuzz_check.h"
#include "game/texture_list.h"

namespace {

bool Trimmed(const std::string& text) {
  auto blank = [](unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  return text.empty() || (!blank(text.front()) && !blank(text.back()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The game does not read a larger list at all.
  if (size > game::ResourceLoader::kMaxFileBytes) return 0;
  const std::string text(reinterpret_cast<const char*>(data), size);
  game::ResourceLoader loader;
  std::istringstream in(text);
  if (!loader.Parse(in)) {
    FUZZ_CHECK(loader.Resources.empty());
    return 0;
  }
  FUZZ_CHECK(loader.Resources.size() <= game::ResourceLoader::kMaxEntries);

  std::string written;
  for (const auto& [name, path] : loader.Resources) {
    FUZZ_CHECK(name.find(':') == std::string::npos);
    FUZZ_CHECK(name.find('\n') == std::string::npos && path.find('\n') == std::string::npos);
    FUZZ_CHECK(Trimmed(name) && Trimmed(path));
    written += name + ":" + path + "\n";
  }

  game::ResourceLoader reread;
  std::istringstream again(written);
  FUZZ_CHECK(reread.Parse(again).has_value());
  FUZZ_CHECK(reread.Resources == loader.Resources);
  return 0;
}
