#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "geom/point.h"
#include "geom/rectangle.h"
#include "ulmix/color.h"
#include "ulmix/ui/draw_options.h"
#include "ulmix/ui/events.h"

namespace ulmix::ui {
class Font;
class Texture;
}  // namespace ulmix::ui

// The calls a RecordingRenderer records, one record type per operation a back end
// implements, with the arguments as it receives them. Textures and fonts are recorded by
// address: compare them with the objects the test holds.
namespace ulmix::ui::testing {

struct ClearCall {
  ulmix::Color Color;
  friend bool operator==(const ClearCall&, const ClearCall&) = default;
};

struct FillRectangleCall {
  geom::RectangleF32 Rectangle;
  ulmix::Color Color;
  friend bool operator==(const FillRectangleCall&, const FillRectangleCall&) = default;
};

struct LineCall {
  geom::PointF32 From;
  geom::PointF32 To;
  ulmix::Color Color;
  float Thickness = 0;
  friend bool operator==(const LineCall&, const LineCall&) = default;
};

// Renderer::Rectangle, the outline of a rectangle.
struct RectangleCall {
  geom::RectangleF32 Rectangle;
  ulmix::Color Color;
  float Thickness = 0;
  friend bool operator==(const RectangleCall&, const RectangleCall&) = default;
};

// DrawTexture (with no options) and DrawTextureOptions: drawn over a rectangle.
struct DrawTextureCall {
  const ui::Texture* Texture = nullptr;
  geom::RectangleF32 Destination;
  DrawOptions Options;
  friend bool operator==(const DrawTextureCall&, const DrawTextureCall&) = default;
};

// DrawTexturePoint (with no options) and DrawTexturePointOptions: drawn at a point.
struct DrawTexturePointCall {
  const ui::Texture* Texture = nullptr;
  geom::PointF32 TopLeft;
  DrawOptions Options;
  friend bool operator==(const DrawTexturePointCall&, const DrawTexturePointCall&) = default;
};

// Text (left alignment, the point is the top-left of the box) and TextAlign.
struct TextCall {
  const ui::Font* Font = nullptr;
  geom::PointF32 Point;
  ulmix::Color Color;
  std::string Text;
  HorizontalAlignment Alignment = HorizontalAlignment::Left;
  friend bool operator==(const TextCall&, const TextCall&) = default;
};

// TextTexture: the text rendered into a new texture (which the test can find by address).
struct TextTextureCall {
  const ui::Font* Font = nullptr;
  ulmix::Color Color;
  std::string Text;
  const ui::Texture* Texture = nullptr;
  friend bool operator==(const TextTextureCall&, const TextTextureCall&) = default;
};

// Renderer::Clip; nullopt lifts the clip.
struct ClipCall {
  std::optional<geom::RectangleF32> Rectangle;
  friend bool operator==(const ClipCall&, const ClipCall&) = default;
};

// RenderTo, also RenderToDisplay (the renderer's DefaultTarget).
struct RenderToCall {
  const ui::Texture* Texture = nullptr;
  friend bool operator==(const RenderToCall&, const RenderToCall&) = default;
};

// The frame drawn so far was presented: the start of a PushEvents call.
struct PresentCall {
  friend bool operator==(const PresentCall&, const PresentCall&) = default;
};

using DrawCall =
    std::variant<ClearCall, ClipCall, FillRectangleCall, LineCall, RectangleCall, DrawTextureCall,
                 DrawTexturePointCall, TextCall, TextTextureCall, RenderToCall, PresentCall>;

// Readable failure messages in tests.
std::ostream& operator<<(std::ostream& out, const DrawCall& call);
void PrintTo(const DrawCall& call, std::ostream* out);

// The records of one type, in order.
template <typename Call>
std::vector<Call> CallsOf(const std::vector<DrawCall>& calls) {
  std::vector<Call> found;
  for (const DrawCall& call : calls) {
    if (const Call* c = std::get_if<Call>(&call)) found.push_back(*c);
  }
  return found;
}

}  // namespace ulmix::ui::testing
