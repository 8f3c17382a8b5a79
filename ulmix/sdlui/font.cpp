#include "ulmix/sdlui/font.h"

#include <utility>

#include "ulmix/image_decode.h"

namespace ulmix::sdlui {
namespace {

SDL_Point TextSize(TTF_Font* font, const std::string& text) {
  SDL_Point size{0, 0};
  TTF_SizeUTF8(font, text.c_str(), &size.x, &size.y);
  return size;
}

}  // namespace

Font::Font(FontPtr font, TtfShare library, std::shared_ptr<const std::string> bytes)
    : library_(std::move(library)), bytes_(std::move(bytes)), font_(std::move(font)) {}

float Font::Height() const {
  return static_cast<float>(TTF_FontHeight(font_.get()));
}

geom::RectangleF32 Font::Measure(const std::string& text) const {
  SDL_Point size = TextSize(font_.get(), text);
  return geom::RectF32(0, 0, static_cast<float>(size.x), static_cast<float>(size.y));
}

float Font::WidthOf(const std::string& text) const {
  return static_cast<float>(TextSize(font_.get(), text).x);
}

Result<SurfacePtr> Font::Render(const std::string& text, SDL_Color color) const {
  SDL_Point size = TextSize(font_.get(), text);
  if (auto fits = CheckImageSize("text", size.x, size.y); !fits) {
    return ErrorOf(fits);
  }
  SurfacePtr surface(TTF_RenderUTF8_Blended(font_.get(), text.c_str(), color));
  if (!surface) return Fail(TTF_GetError());
  return surface;
}

}  // namespace ulmix::sdlui
