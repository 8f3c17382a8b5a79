#include "ulmix/ui/label.h"

#include "ulmix/ui/context.h"
#include "ulmix/ui/font.h"
#include "ulmix/ui/renderer.h"
#include "ulmix/ui/text_fit.h"

namespace ulmix::ui {

geom::PointF32 Label::DesiredSize(Context& ctx, geom::PointF32) {
  // Not cached without a font, so that a font registered later is measured.
  ui::Font* font = ActualFont(ctx);
  if (font == nullptr) {
    return {0, 0};
  }
  return desired_.GetContext(
      ctx,
      [&](Context& c) {
        const Sides padding = ActualTextPadding(c);
        return geom::PointF32{font->WidthOf(Text) + padding.Left + padding.Right,
                              font->Height() + padding.Top + padding.Bottom};
      },
      // The separator keeps ("ab", "c") and ("a", "bc") apart.
      [&](Context& c) { return FontName(c) + '\0' + Text; });
}

void Label::Render(Context& ctx) {
  RenderBackground(ctx);
  ui::Font* font = ActualFont(ctx);
  if (font == nullptr) {
    return;
  }
  const ulmix::Color color = TextColor(ctx);
  const geom::PointF32 at = textPosition(ctx);
  const bool shorten = TextOverflow == TextOverflowEllipsis;
  const std::string fitted = shorten ? fitTextEllipsis(*font, Text, bounds_.Dx()) : std::string();
  const std::string& text = shorten ? fitted : Text;
  Renderer& renderer = ctx.Renderer();
  if (DropShadow) {
    renderer.TextAlign(*font, at.Add2D(1, 1), *DropShadow, text, TextAlignment);
  }
  renderer.TextAlign(*font, at, color, text, TextAlignment);
}

geom::PointF32 Label::textPosition(Context& ctx) const {
  const geom::RectangleF32 inset = ActualTextPadding(ctx).InsetRect(bounds_);
  switch (TextAlignment) {
    case HorizontalAlignmentCenter:
      return {(inset.Min.X + inset.Max.X) / 2, inset.Min.Y};
    case HorizontalAlignmentRight:
      return {inset.Max.X, inset.Min.Y};
    default:
      return inset.Min;
  }
}

std::shared_ptr<Label> BuildLabel(const std::function<void(Label&)>& configure) {
  auto label = std::make_shared<Label>();
  configure(*label);
  return label;
}

}  // namespace ulmix::ui
