/*
 * Draws a text box beside the pointer, sized from the measured text and placed one axis at a time.
 * Position and size are worked out afresh on each render, so the box follows the pointer and
 * changes of text.
 */
#include "ulmix/ui/tooltip.h"

#include "ulmix/ui/context.h"
#include "ulmix/ui/font.h"
#include "ulmix/ui/fonts.h"
#include "ulmix/ui/renderer.h"
#include "ulmix/ui/style.h"

namespace ulmix::ui {
namespace {

constexpr float kPointerGap = 12;
constexpr float kTextInsetX = 7;
constexpr float kTextInsetY = 3;

// The box's start on one axis: after the pointer, or before it when it would pass `end`.
float BoxStart(float pointer, float size, float end) {
  const float after = pointer + kPointerGap;
  // The comparison is strict, so a box that ends exactly at `end` stays after the pointer.
  return after + size > end ? pointer - kPointerGap - size : after;
}

}  // namespace

bool Tooltip::Handle(Context&, const Event&) {
  return false;
}

std::string Tooltip::FontName(Context& ctx) const {
  return Font.Name.empty() ? ctx.Style().Fonts.Tooltip : Font.Name;
}

void Tooltip::Render(Context& ctx) {
  if (Text.empty()) {
    return;
  }
  ui::Font* font = ctx.Fonts().Font(FontName(ctx));
  if (font == nullptr) {
    return;
  }
  constexpr ulmix::Color kBoxFill = ColorConstant("#000000bf");
  constexpr ulmix::Color kBoxOutline = ColorConstant("ffffffbf");
  constexpr ulmix::Color kText = ColorConstant("#ffffff");

  const geom::RectangleF32 measured = font->Measure(Text);
  // The added 14 and 6 are twice the text insets of 7 and 3, which centres the text in the box;
  // change them together.
  const float width = (measured.Dx() + 2) + 12;
  const float height = (measured.Dy() + 2) + 4;
  // Taking off Offset() puts the pointer in the coordinates of bounds_, which the box is compared
  // with.
  const geom::PointF32 pointer = ctx.MousePosition() - Offset();
  const float x = BoxStart(pointer.X, width, bounds_.Max.X);
  const float y = BoxStart(pointer.Y, height, bounds_.Max.Y);
  const geom::RectangleF32 box = geom::RectF32(x, y, x + width, y + height);

  Renderer& renderer = ctx.Renderer();
  renderer.FillRectangle(box, kBoxFill);
  renderer.Rectangle(box, kBoxOutline, 1);
  renderer.Text(*font, {x + kTextInsetX, y + kTextInsetY}, kText, Text);
}

}  // namespace ulmix::ui
