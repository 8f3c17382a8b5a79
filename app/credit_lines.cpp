/*
 * Holds the credits as a table of marked-up strings and reads their markup. KindOfCreditLine
 * classifies a line by its marks, CreditLineText uses that kind to cut them off, and
 * CreditLineFont maps the kind to a font name. The text is returned as a view into the line passed
 * in, so it is valid only as long as that line's characters are.
 */
#include "app/credit_lines.h"

#include <array>

namespace app {
namespace {

constexpr std::string_view kHeadingMark = "# ";
constexpr std::string_view kEmphasisMark = "**";
// The scheme is part of the test but not of the bullet that is cut off, so the drawn text is still
// a full address that can be opened.
constexpr std::string_view kLinkMark = " - https://";
constexpr std::string_view kLinkBullet = " - ";

// The size is written out: a 63rd string would not compile, while a missing one would leave an
// empty line at the end.
constexpr std::array<std::string_view, 62> kCreditLines{
    "# HEXALOO",
    "",
    "made by the Hexaloo team",
    "developed during the ZOLP 2021 game development competition",
    "",
    "**Developed using**",
    "geom, the game's geometry package",
    "points, rectangles and polygons, written for this game",
    "",
    "ulmix, the game's rendering and UI library",
    "controls, layout, fonts and textures, written for this game",
    "",
    "zolp2021, the game's rules, art and animation library",
    "levels, monsters, tiles and 3D strips, written for this game",
    "",
    "**... and also using**",
    "nlohmann-json, JSON for Modern C++",
    " - https://json.nlohmann.me/",
    "",
    "SDL2, Simple DirectMedia Layer",
    " - https://www.libsdl.org/",
    "",
    "SDL2_ttf, TrueType fonts for SDL",
    " - https://github.com/libsdl-org/SDL_ttf",
    "",
    "Liberation Mono font by the Liberation fonts project",
    "Comfortaa font by the Comfortaa project",
    "Cabin Sketch font by the Cabin project",
    "",
    "GLM, the maths of the game's 3D renderer",
    " - https://github.com/g-truc/glm",
    "",
    "cairo, the 2D drawing of the tiles",
    " - https://www.cairographics.org/",
    "",
    "libpng, the PNG images",
    " - https://www.libpng.org/pub/png/libpng.html",
    "",
    "libjpeg-turbo, the JPEG images",
    " - https://libjpeg-turbo.org/",
    "",
    "giflib, the GIF images",
    " - https://giflib.sourceforge.net/",
    "",
    "FreeType, the glyphs of the fonts",
    " - https://freetype.org/",
    "",
    "zlib, the compression inside PNG images",
    " - https://zlib.net/",
    "",
    "GoogleTest, the game's tests",
    " - https://google.github.io/googletest/",
    "",
    "Google Benchmark, the game's speed measurements",
    " - https://github.com/google/benchmark",
    "",
    "",
    "# THANKS",
    "",
    "thanks to the organisers of ZOLP 2021 for hosting the competition",
    "",
    "and to everyone who took part in it",
};

}  // namespace

CreditLineKind KindOfCreditLine(std::string_view line) {
  if (line.starts_with(kHeadingMark)) return CreditLineKind::Heading;
  // Without the length test the two marks could overlap: "***" starts and ends with "**", yet has
  // no room for both.
  if (line.size() >= 2 * kEmphasisMark.size() && line.starts_with(kEmphasisMark) &&
      line.ends_with(kEmphasisMark)) {
    return CreditLineKind::Emphasised;
  }
  if (line.starts_with(kLinkMark)) return CreditLineKind::Link;
  return CreditLineKind::Plain;
}

std::string_view CreditLineText(std::string_view line) {
  switch (KindOfCreditLine(line)) {
    case CreditLineKind::Heading:
      return line.substr(kHeadingMark.size());
    case CreditLineKind::Emphasised:
      // "**Developed using**" has 19 characters, so 15 are kept from position 2; "****" leaves
      // none.
      return line.substr(kEmphasisMark.size(), line.size() - 2 * kEmphasisMark.size());
    case CreditLineKind::Link:
      return line.substr(kLinkBullet.size());
    case CreditLineKind::Plain:
      break;
  }
  return line;
}

// Credits looks the name up among the context's fonts and skips the line when it gets null.
std::string_view CreditLineFont(CreditLineKind kind) {
  switch (kind) {
    case CreditLineKind::Heading:
      return "title";
    case CreditLineKind::Emphasised:
      return "default";
    case CreditLineKind::Link:
    case CreditLineKind::Plain:
      break;
  }
  return "score";
}

// Credits uses a line's position here as its index, both to cache its texture and to find the link
// to open.
std::span<const std::string_view> CreditLines() {
  return kCreditLines;
}

}  // namespace app
