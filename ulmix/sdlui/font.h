#pragma once

#include <SDL_ttf.h>

#include <memory>
#include <optional>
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
  // The font in `bytes` at `points`, read by SDL_ttf from memory. A font that SDL_ttf opens
  // but cannot measure faithfully (TooWideGlyph) is opened refused: it measures every text
  // as nothing and draws none, the first time as every later time.
  static Result<std::unique_ptr<Font>> Open(std::shared_ptr<const std::string> bytes, int points,
                                            TtfShare library = nullptr);

  explicit Font(FontPtr font, TtfShare library = nullptr,
                std::shared_ptr<const std::string> bytes = nullptr);

  float Height() const override;
  geom::RectangleF32 Measure(const std::string& text) const override;
  float WidthOf(const std::string& text) const override;
  std::optional<std::string> Refusal() const override { return refusal_; }

  TTF_Font* Native() const { return font_.get(); }

  // The text drawn in `color` with blended glyphs. Text that would not fit into the largest
  // image the game accepts is refused after measuring, before anything is allocated: a
  // damaged font may claim glyphs thousands of pixels tall.
  Result<SurfacePtr> Render(const std::string& text, SDL_Color color) const;

 private:
  SDL_Point TextSize(const std::string& text) const;

  // Released in the reverse order: the font, then its bytes, then SDL_ttf.
  TtfShare library_;
  std::shared_ptr<const std::string> bytes_;
  FontPtr font_;
  std::optional<std::string> refusal_;
};

}  // namespace ulmix::sdlui
