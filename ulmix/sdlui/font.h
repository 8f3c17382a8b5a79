#pragma once

#include <SDL_ttf.h>

#include <memory>
#include <string>

#include "ulmix/ui/font.h"

namespace ulmix::sdlui {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// One SDL_ttf font at one size, owned.
class Font final : public ui::Font {
 public:
  explicit Font(TTF_Font* font) : font_(font) {}
  ~Font() override;

  Status Destroy() override;
  float Height() const override;
  geom::RectangleF32 Measure(const std::string& text) const override;
  float WidthOf(const std::string& text) const override;

  TTF_Font* Native() const { return font_; }

  // The text drawn in `color` with blended glyphs. Text that would not fit into the largest
  // image the game accepts is refused after measuring, before anything is allocated: a
  // damaged font may claim glyphs thousands of pixels tall.
  Result<SurfacePtr> Render(const std::string& text, SDL_Color color) const;

 private:
  // Closing a font cannot fail.
  void close();

  TTF_Font* font_;
};

}  // namespace ulmix::sdlui
