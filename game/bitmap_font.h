#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "geom/point.h"
#include "geom/rectangle.h"
#include "ulmix/color.h"
#include "ulmix/error.h"
#include "ulmix/ui/events.h"

namespace ulmix::ui {
class Font;
class Renderer;
class Texture;
}  // namespace ulmix::ui

namespace game {

// A few characters rendered once, in white, into one texture, and drawn from it tinted:
// short numbers drawn many times a frame never go through the text engine again.
// Characters outside the set are skipped by every operation.
class BitmapFont {
 public:
  // Renders `characters` in one line with `font` and cuts the atlas at the characters' own
  // widths. Fails with the renderer's error.
  static ulmix::Result<BitmapFont> Create(ulmix::ui::Renderer& renderer, ulmix::ui::Font& font,
                                          const std::u32string& characters);

  BitmapFont(std::unique_ptr<ulmix::ui::Texture> texture, float height,
             std::unordered_map<char32_t, geom::RectangleF32> runes);
  BitmapFont(BitmapFont&&) noexcept;
  BitmapFont& operator=(BitmapFont&&) noexcept;
  // Releases the atlas.
  ~BitmapFont();

  // The line height of the font the atlas was made from.
  float Height() const { return height_; }
  // The box of the UTF-8 text as drawn from the origin.
  geom::RectangleF32 Measure(const std::string& text) const;
  float WidthOf(const std::string& text) const;
  // Draws the text with its top at position.Y, aligned left, centre or right at position.X,
  // the white glyphs tinted with `colour`.
  void TextAlign(ulmix::ui::Renderer& renderer, geom::PointF32 position, ulmix::Color colour,
                 const std::string& text, ulmix::ui::HorizontalAlignment alignment) const;

  // The atlas rectangle of a character; null when it is not in the set.
  const geom::RectangleF32* Rune(char32_t c) const;

 private:
  std::unique_ptr<ulmix::ui::Texture> texture_;
  float height_;
  std::unordered_map<char32_t, geom::RectangleF32> runes_;
};

}  // namespace game
