#include "ulmix/sdlui/glyph_widths.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <type_traits>

#include "ulmix/image_decode.h"
#include "ulmix/sdlui/handles.h"

namespace ulmix::sdlui {
namespace {

using FreeTypePtr = std::unique_ptr<std::remove_pointer_t<FT_Library>, FreeWith<FT_Done_FreeType>>;
using FacePtr = std::unique_ptr<std::remove_pointer_t<FT_Face>, FreeWith<FT_Done_Face>>;

// The size SDL_ttf gives the face when it opens the font at `points` (72 dots per inch, or
// the bitmap strike of that number).
FT_Error SetSize(FT_Face face, int points) {
  if (FT_IS_SCALABLE(face)) return FT_Set_Char_Size(face, 0, FT_F26Dot6{points} * 64, 0, 0);
  if (face->num_fixed_sizes <= 0) return FT_Err_Invalid_Pixel_Size;
  return FT_Select_Size(face, std::clamp(points, 0, face->num_fixed_sizes - 1));
}

struct Widest {
  FT_UInt Glyph = 0;
  std::int64_t Pixels = 0;
};

// In font units, scaled here in 64 bits: FreeType's own 16.16 pixels are a long, which on
// Windows holds only 32767 of them. A glyph whose advance cannot be read counts as none, as
// it does for HarfBuzz.
Widest WidestGlyph(FT_Face face) {
  const std::int64_t scale = face->size->metrics.x_scale;  // 26.6 pixels per unit, 16.16
  Widest widest;
  for (FT_Long glyph = 0; glyph < face->num_glyphs; ++glyph) {
    FT_Fixed units = 0;
    if (FT_Get_Advance(face, static_cast<FT_UInt>(glyph), FT_LOAD_NO_SCALE, &units) != 0) {
      continue;
    }
    const std::int64_t pixels = std::abs(std::int64_t{units} * scale) >> 22;
    if (pixels > widest.Pixels) widest = {static_cast<FT_UInt>(glyph), pixels};
  }
  return widest;
}

}  // namespace

std::optional<std::string> TooWideGlyph(std::string_view fontBytes, int points) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) return "FreeType could not be started";
  FreeTypePtr libraryOwned(library);
  FT_Face face = nullptr;
  if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(fontBytes.data()),
                         static_cast<FT_Long>(fontBytes.size()), 0, &face) != 0) {
    return "FreeType cannot read its glyphs";
  }
  FacePtr faceOwned(face);
  if (SetSize(face, points) != 0) {
    return "FreeType cannot size it at " + std::to_string(points) + " points";
  }
  const Widest widest = WidestGlyph(face);
  if (widest.Pixels <= kMaxImageSide) return std::nullopt;
  return "its glyph " + std::to_string(widest.Glyph) + " is " + std::to_string(widest.Pixels) +
         " pixels wide at " + std::to_string(points) + " points, wider than any text may be (" +
         std::to_string(kMaxImageSide) + ")";
}

}  // namespace ulmix::sdlui
