/*
 * Measures and draws one line of text, keeping the measured size and the shortened text in two
 * separate caches. Each cache is compared with its key before use and filled again when the key no
 * longer matches. Drawing works from the bounds that arranging has set, so a label is arranged
 * before it is rendered.
 */
#include "ulmix/ui/label.h"

#include "ulmix/ui/context.h"
#include "ulmix/ui/font.h"
#include "ulmix/ui/fonts.h"
#include "ulmix/ui/renderer.h"
#include "ulmix/ui/text_fit.h"

namespace ulmix::ui {

geom::PointF32 Label::DesiredSize(Context& ctx, geom::PointF32) {
  const std::string fontName = FontName(ctx);
  // The width in this key is a constant 0, since the size of a single line does not depend on the
  // width offered.
  if (desiredKey_.Matches(fontName, Text, 0)) {
    return desired_;
  }
  // Not cached without a font, so that a font registered later is measured.
  ui::Font* font = ctx.Fonts().Font(fontName);
  if (font == nullptr) {
    return {0, 0};
  }
  const Sides padding = ActualTextPadding(ctx);
  desired_ = {font->WidthOf(Text) + padding.Left + padding.Right,
              font->Height() + padding.Top + padding.Bottom};
  desiredKey_.Set(fontName, Text, 0);
  return desired_;
}

void Label::Render(Context& ctx) {
  RenderBackground(ctx);
  const std::string fontName = FontName(ctx);
  ui::Font* font = ctx.Fonts().Font(fontName);
  if (font == nullptr) {
    return;
  }
  const ulmix::Color color = TextColor(ctx);
  const geom::PointF32 at = TextPosition(ctx);
  // Both branches are lvalues, so this refers to fitted_ or Text without copying the string.
  const std::string& text =
      TextOverflow == TextOverflow::Ellipsis ? FittedText(*font, fontName) : Text;
  Renderer& renderer = ctx.Renderer();
  if (DropShadow) {
    renderer.TextAlign(*font, at + geom::PointF32{1, 1}, *DropShadow, text, TextAlignment);
  }
  renderer.TextAlign(*font, at, color, text, TextAlignment);
}

const std::string& Label::FittedText(ui::Font& font, const std::string& fontName) {
  // The full bounds width: the padding is not taken off.
  const float width = bounds_.Dx();
  if (!fittedKey_.Matches(fontName, Text, width)) {
    fitted_ = FitTextEllipsis(font, Text, width);
    fittedKey_.Set(fontName, Text, width);
  }
  return fitted_;
}

geom::PointF32 Label::TextPosition(Context& ctx) const {
  const geom::RectangleF32 inset = ActualTextPadding(ctx).InsetRect(bounds_);
  switch (TextAlignment) {
    case HorizontalAlignment::Center:
      // For bounds from 10 to 110 with 8 of padding on each side, this is (18 + 102) / 2 = 60.
      return {(inset.Min.X + inset.Max.X) / 2, inset.Min.Y};
    case HorizontalAlignment::Right:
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
