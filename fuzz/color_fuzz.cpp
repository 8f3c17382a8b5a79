// Colour texts. HexColor reads colours that may come from outside the program; the tile
// art's reader is fuzzed through ReadHexColor, the checking form under MustHexColor (which
// ends the program on a bad text by design, as the art's colours are constants).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "game/tile_color.h"
#include "ulmix/color.h"

namespace {

bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// "#RRGGBB": the one form that both readers accept, with the same meaning.
bool IsPlainSixDigits(std::string_view text) {
  if (text.size() != 7 || text[0] != '#') return false;
  for (char c : text.substr(1)) {
    if (!IsHexDigit(c)) return false;
  }
  return true;
}

void CheckHexColor(std::string_view text) {
  auto color = ulmix::HexColor(text);
  if (!color) {
    FUZZ_CHECK(color.error().Message == "invalid color format");
    return;
  }
  FUZZ_CHECK(text.size() >= 6 && text.size() <= 12);
  char written[16];
  std::snprintf(written, sizeof written, "#%02X%02X%02X%02X", color->R, color->G, color->B,
                color->A);
  auto reread = ulmix::HexColor(written);
  FUZZ_CHECK(reread.has_value() && *reread == *color);
}

void CheckTileColor(std::string_view text) {
  auto color = game::ReadHexColor(text);
  if (!color) return;
  FUZZ_CHECK(text.front() == '#');
  for (double channel : {color->R, color->G, color->B}) {
    FUZZ_CHECK(channel >= 0 && channel <= 1);
  }
  if (!IsPlainSixDigits(text)) return;
  auto same = ulmix::HexColor(text);
  FUZZ_CHECK(same.has_value());
  FUZZ_CHECK(color->R == same->R / 255.0 && color->G == same->G / 255.0 &&
             color->B == same->B / 255.0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  CheckHexColor(text);
  CheckTileColor(text);
  return 0;
}
