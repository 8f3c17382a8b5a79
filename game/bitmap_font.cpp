/*
 * Draws text from a single texture that holds all supported characters in one line. Create renders
 * that line and records the rectangle of each character in it; TextAlign then draws those
 * rectangles side by side, and Measure adds up their widths. Both skip characters that have no
 * rectangle, so the measured width matches what is drawn.
 */
#include "game/bitmap_font.h"

#include <algorithm>

#include "ulmix/ui/font.h"
#include "ulmix/ui/renderer.h"
#include "ulmix/ui/texture.h"
#include "ulmix/utf8.h"

namespace game {

namespace {

// The atlas is rendered in white so that the colour passed with each draw can tint it.
const ulmix::Color kWhite{255, 255, 255, 255};

}  // namespace

BitmapFont::BitmapFont(std::unique_ptr<ulmix::ui::Texture> texture, float height,
                       std::unordered_map<char32_t, geom::RectangleF32> runes)
    : texture_(std::move(texture)), height_(height), runes_(std::move(runes)) {}

// Defaulted here, where texture.h is included, because destroying the unique_ptr needs the
// complete Texture type.
BitmapFont::BitmapFont(BitmapFont&&) noexcept = default;
BitmapFont& BitmapFont::operator=(BitmapFont&&) noexcept = default;
BitmapFont::~BitmapFont() = default;

// Null for a character outside the atlas. The pointer leads into runes_ and must not outlive the
// font.
const geom::RectangleF32* BitmapFont::Rune(char32_t c) const {
  auto found = runes_.find(c);
  return found == runes_.end() ? nullptr : &found->second;
}

geom::RectangleF32 BitmapFont::Measure(const std::string& text) const {
  // The first known character sets top and bottom outright; comparing with the initial 0 would
  // stretch the box up or down to 0. Two characters 10 and 8 wide that span 2 to 20 and 4 to 24
  // measure as (0, 2, 18, 24).
  bool any = false;
  float width = 0, top = 0, bottom = 0;
  for (char32_t c : ulmix::DecodeUtf8(text)) {
    const geom::RectangleF32* rune = Rune(c);
    if (!rune) continue;
    width += rune->Dx();
    top = any ? std::min(top, rune->Min.Y) : rune->Min.Y;
    bottom = any ? std::max(bottom, rune->Max.Y) : rune->Max.Y;
    any = true;
  }
  if (!any) return geom::RectangleF32{};
  return geom::RectF32(0, top, width, bottom);
}

float BitmapFont::WidthOf(const std::string& text) const {
  return Measure(text).Dx();
}

void BitmapFont::TextAlign(ulmix::ui::Renderer& renderer, geom::PointF32 position,
                           ulmix::Color colour, const std::string& text,
                           ulmix::ui::HorizontalAlignment alignment) const {
  // A font that has been moved from has no texture left and draws nothing.
  if (!texture_) return;
  // position.X is the left edge, the middle or the right edge of the text. For a text 40 wide at X
  // = 100, drawing starts at 100, 80 or 60.
  float width = WidthOf(text);
  if (alignment == ulmix::ui::HorizontalAlignment::Center) position.X -= 0.5f * width;
  if (alignment == ulmix::ui::HorizontalAlignment::Right) position.X -= width;
  float x = position.X;
  for (char32_t c : ulmix::DecodeUtf8(text)) {
    const geom::RectangleF32* rune = Rune(c);
    if (!rune) continue;
    renderer.DrawTexturePointOptions(*texture_, geom::PointF32{x, position.Y},
                                     ulmix::ui::DrawOptions{*rune, colour});
    x += rune->Dx();
  }
}

ulmix::Result<BitmapFont> BitmapFont::Create(ulmix::ui::Renderer& renderer, ulmix::ui::Font& font,
                                             const std::u32string& characters) {
  ULMIX_TRY_ASSIGN(auto atlas, renderer.TextTexture(font, kWhite, ulmix::EncodeUtf8(characters)));
  auto atlasHeight = static_cast<float>(atlas->Height());
  std::unordered_map<char32_t, geom::RectangleF32> runes;
  // A character starts in the atlas where the line before it ends. Adding up the widths of
  // single characters drifts from the rendered line by rounding and kerning, until a
  // glyph's rectangle shows a sliver of its neighbour.
  std::u32string before;
  for (char32_t c : characters) {
    // The width of all characters before this one is its left edge; for the first, the text is
    // empty. Measuring a growing prefix takes time quadratic in the number of characters, which is
    // paid once per font.
    float x = font.WidthOf(ulmix::EncodeUtf8(before));
    float w = font.WidthOf(ulmix::EncodeUtf8(c));
    // All rectangles span the full height of the atlas, so characters drawn at the same Y share a
    // baseline. A character listed twice keeps its last rectangle.
    runes[c] = geom::RectF32(x, 0, x + w, atlasHeight);
    before.push_back(c);
  }
  return BitmapFont(std::move(atlas), font.Height(), std::move(runes));
}

}  // namespace game
