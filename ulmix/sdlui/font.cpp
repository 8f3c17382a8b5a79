/*
 * Opens a font through SDL_ttf from bytes held in memory, then measures and draws text with it.
 * Open decides once, through TooWideGlyph, whether the font is refused; TextSize and Render
 * consult that verdict on each call, and Measure and WidthOf inherit it through TextSize.
 */
#include "ulmix/sdlui/font.h"

#include <utility>

#include "ulmix/image_decode.h"
#include "ulmix/sdlui/glyph_widths.h"

namespace ulmix::sdlui {

Result<std::unique_ptr<Font>> Font::Open(std::shared_ptr<const std::string> bytes, int points,
                                         TtfShare library) {
  // The 1 makes SDL_ttf close the stream, also when opening fails. The stream reads `bytes` in
  // place, so the buffer must outlive the font.
  FontPtr native(TTF_OpenFontRW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())),
                                1, points));
  if (!native) return Fail(TTF_GetError());
  // Has to read the bytes before the next line moves them away.
  std::optional<std::string> refusal = TooWideGlyph(*bytes, points);
  auto font = std::make_unique<Font>(std::move(native), std::move(library), std::move(bytes));
  font->refusal_ = std::move(refusal);
  return font;
}

Font::Font(FontPtr font, TtfShare library, std::shared_ptr<const std::string> bytes)
    : library_(std::move(library)), bytes_(std::move(bytes)), font_(std::move(font)) {}

SDL_Point Font::TextSize(const std::string& text) const {
  SDL_Point size{0, 0};
  if (!refusal_) TTF_SizeUTF8(font_.get(), text.c_str(), &size.x, &size.y);
  return size;
}

float Font::Height() const {
  return static_cast<float>(TTF_FontHeight(font_.get()));
}

geom::RectangleF32 Font::Measure(const std::string& text) const {
  SDL_Point size = TextSize(text);
  return geom::RectF32(0, 0, static_cast<float>(size.x), static_cast<float>(size.y));
}

float Font::WidthOf(const std::string& text) const {
  return static_cast<float>(TextSize(text).x);
}

Result<SurfacePtr> Font::Render(const std::string& text, SDL_Color color) const {
  if (refusal_) return Fail(*refusal_);
  SDL_Point size = TextSize(text);
  ULMIX_TRY(CheckImageSize("text", size.x, size.y));
  SurfacePtr surface(TTF_RenderUTF8_Blended(font_.get(), text.c_str(), color));
  if (!surface) return Fail(TTF_GetError());
  return surface;
}

}  // namespace ulmix::sdlui
