#pragma once

#include <SDL_ttf.h>

#include <string>

#include "ulmix/ui/font.h"

namespace ulmix::sdlui {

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

 private:
  TTF_Font* font_;
};

}  // namespace ulmix::sdlui
