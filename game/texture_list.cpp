/*
 * Reads a list of "name: path" lines into a map and hands each entry to a caller's load function.
 * LoadFromFile runs ParseResourcesFile, which reads the whole text under a size limit and passes
 * it to Parse; only after that succeeds are entries loaded. The entries stay in Resources
 * afterwards, even when a load fails.
 */
#include "game/texture_list.h"

#include <sstream>
#include <string_view>

#include "ulmix/files.h"

#include "ulmix/ui/resources.h"
#include "ulmix/utf8.h"

namespace game {

namespace {

bool IsUnicodeSpace(char32_t c) {
  switch (c) {
    case '\t':
    case '\n':
    case '\v':
    case '\f':
    case '\r':
    case ' ':
    case 0x85:
    case 0xA0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000:
      return true;
    default:
      return c >= 0x2000 && c <= 0x200A;
  }
}

std::string_view TrimSpace(std::string_view text) {
  while (!text.empty()) {
    // Spaces are removed by whole code points, since one such as U+00A0 takes two bytes in UTF-8.
    ulmix::DecodedRune front = ulmix::DecodeFirstRune(text);
    if (!IsUnicodeSpace(front.Rune)) break;
    text.remove_prefix(front.Length);
  }
  while (!text.empty()) {
    ulmix::DecodedRune back = ulmix::DecodeLastRune(text);
    if (!IsUnicodeSpace(back.Rune)) break;
    text.remove_suffix(back.Length);
  }
  return text;
}

}  // namespace

ulmix::Status ResourceLoader::Parse(std::istream& in) {
  Resources.clear();
  std::string line;
  while (std::getline(in, line)) {
    // Ends with success, keeping the entries read so far.
    if (line.size() > kMaxLineLength) return {};
    // std::getline removes only the line feed, so a CRLF file leaves this behind.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string_view entry = line;
    std::size_t colon = entry.find(':');
    if (colon == std::string_view::npos) continue;
    // With "a: b:c" the name is "a" and the path "b:c".
    Resources[std::string(TrimSpace(entry.substr(0, colon)))] =
        std::string(TrimSpace(entry.substr(colon + 1)));
    // Counts distinct names, so repeats are free; the seventeenth name empties the map and fails.
    if (Resources.size() > kMaxEntries) {
      Resources.clear();
      return ulmix::Fail("more than " + std::to_string(kMaxEntries) + " textures listed");
    }
  }
  return {};
}

ulmix::Status ResourceLoader::ParseResourcesFile(ulmix::ui::Resources& resources,
                                                 const std::string& path) {
  ULMIX_TRY_ASSIGN(auto stream, resources.OpenResource(path));
  ULMIX_TRY_ASSIGN(auto text, ulmix::ReadStream(*stream, kMaxFileBytes, path));
  std::istringstream in(std::move(text));
  return Parse(in).Context(path);
}

ulmix::Status ResourceLoader::LoadFromFile(ulmix::ui::Resources& resources, const std::string& path,
                                           const LoadFunc& load) {
  ULMIX_TRY(ParseResourcesFile(resources, path));
  for (const auto& [name, resourcePath] : Resources) {
    if (auto loaded = load(name, resourcePath); !loaded) {
      return ulmix::Fail("cannot load resource '" + name + "'; error: " + loaded.error().Message);
    }
  }
  return {};
}

}  // namespace game
