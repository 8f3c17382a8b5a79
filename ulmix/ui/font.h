#pragma once

#include <optional>
#include <string>

#include "geom/rectangle.h"
#include "ulmix/error.h"

namespace ulmix::ui {

// A font at one size, created by the renderer and owned by whoever created it (usually the
// font registry). Text is UTF-8 and always measured as one line.
class Font {
 public:
  Font() = default;
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  virtual ~Font() = default;

  // The line height in pixels: the font's full height, used as line advance.
  virtual float Height() const = 0;
  // The box of `text` in one line, from (0, 0) to (width, height); the empty text has
  // width 0.
  virtual geom::RectangleF32 Measure(const std::string& text) const = 0;
  // The width in pixels of `text` in one line.
  virtual float WidthOf(const std::string& text) const = 0;
  // Why the font measures every text as nothing and draws none (a damaged font whose
  // measurements could not be trusted), or nothing for a font that draws.
  virtual std::optional<std::string> Refusal() const { return std::nullopt; }
};

}  // namespace ulmix::ui
