#pragma once

#include <SDL_ttf.h>

#include <memory>
#include <string>

#include "ulmix/sdlui/handles.h"
#include "ulmix/ui/font.h"

namespace ulmix::sdlui {

// One SDL_ttf font at one size, owned. It keeps its share of SDL_ttf's start (`library`,
// none where the caller keeps SDL_ttf running), so that it can be closed also after the
// renderer that opened it is gone, and the file's bytes that SDL_ttf reads it from
// (`bytes`, none for a font opened otherwise).
class Font final : public ui::Font {
 public:
  explicit Font(FontPtr font, TtfShare library = nullptr,
                std::shared_ptr<const std::string> bytes = nullptr);

  float Height() const override;
  geom::RectangleF32 Measure(const std::string& text) const override;
  float WidthOf(const std::string& text) const override;

  TTF_Font* Native() const { return font_.get(); }

  // The text drawn in `color` with blended glyphs. Text that would not fit into the largest
  // image the game accepts is refused after measuring, before anything is allocated: a
  // damaged font may claim glyphs thousands of pixels tall.
  Result<SurfacePtr> Render(const std::string& text, SDL_Color color) const;

 private:
  // Released in the reverse order: the font, then its bytes, then SDL_ttf.
  TtfShare library_;
  std::shared_ptr<const std::string> bytes_;
  FontPtr font_;
};

}  // namespace ulmix::sdlui
