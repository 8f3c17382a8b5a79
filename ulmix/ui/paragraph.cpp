/*
 * Wraps a paragraph's text into lines, measures the height they need and draws them. DesiredSize
 * and Render both rely on SplitInLines but cache separately, since the width offered while
 * measuring may differ from the width finally arranged.
 */
#include "ulmix/ui/paragraph.h"

#include <string_view>

#include "ulmix/ui/context.h"
#include "ulmix/ui/font.h"
#include "ulmix/ui/fonts.h"
#include "ulmix/ui/renderer.h"
#include "ulmix/ui/text_fit.h"

namespace ulmix::ui {
namespace {

// Takes one fitted line after another off the front of `rest`. For "aaa   bbb" at width 30 the
// first pass takes "aaa" and drops three spaces, and the second takes "bbb".
void WrapLine(Font& font, std::string_view raw, float width, std::vector<std::string>& lines) {
  std::string rest(raw);
  while (!rest.empty()) {
    std::string line = FitTextWord(font, rest, width);
    rest.erase(0, line.size());
    // If only spaces remain, the search gives npos and the erase empties `rest`, so spaces at the
    // end add no extra line.
    rest.erase(0, rest.find_first_not_of(' '));
    lines.push_back(std::move(line));
  }
}

}  // namespace

std::vector<std::string> Paragraph::SplitInLines(Context& ctx, float width) const {
  std::vector<std::string> lines;
  ui::Font* font = ActualFont(ctx);
  if (font == nullptr) {
    return lines;
  }
  std::string_view text = Text;
  while (true) {
    const std::size_t end = text.find('\n');
    // Without a further break `end` is npos and substr takes all that is left. After a trailing
    // break that is an empty piece: "a\n" gives "a" and "".
    const std::string_view raw = text.substr(0, end);
    // WrapLine adds nothing for empty text, so the empty line is added here.
    if (raw.empty()) {
      lines.emplace_back();
    } else {
      WrapLine(*font, raw, width, lines);
    }
    if (end == std::string_view::npos) {
      return lines;
    }
    text.remove_prefix(end + 1);
  }
}

geom::PointF32 Paragraph::DesiredSize(Context& ctx, geom::PointF32 size) {
  const std::string fontName = FontName(ctx);
  if (desiredKey_.Matches(fontName, Text, size.X)) {
    return desired_;
  }
  // Not cached without a font, so that a font registered later is measured.
  ui::Font* font = ctx.Fonts().Font(fontName);
  if (font == nullptr) {
    return {0, 0};
  }
  const Sides padding = ActualTextPadding(ctx);
  const auto count = SplitInLines(ctx, size.X - padding.Left - padding.Right).size();
  desired_ = {size.X, padding.Top + static_cast<float>(count) * font->Height() + padding.Bottom};
  desiredKey_.Set(fontName, Text, size.X);
  return desired_;
}

void Paragraph::Render(Context& ctx) {
  RenderBackground(ctx);
  const std::string fontName = FontName(ctx);
  ui::Font* font = ctx.Fonts().Font(fontName);
  if (font == nullptr) {
    return;
  }
  const Sides padding = ActualTextPadding(ctx);
  const float textWidth = bounds_.Dx() - padding.Left - padding.Right;
  if (!linesKey_.Matches(fontName, Text, bounds_.Dx())) {
    lines_ = SplitInLines(ctx, textWidth);
    linesKey_.Set(fontName, Text, bounds_.Dx());
  }

  const ulmix::Color color = TextColor(ctx);
  const float lineHeight = font->Height();
  const geom::RectangleF32 inset = padding.InsetRect(bounds_);
  // TextAlign reads x as the left edge, the middle or the right edge of the line, depending on the
  // alignment, so the anchor moves with it.
  float x = inset.Min.X;
  if (TextAlignment == HorizontalAlignment::Center) {
    x = inset.Min.X + textWidth / 2;
  } else if (TextAlignment == HorizontalAlignment::Right) {
    x = inset.Max.X;
  }
  float y = inset.Min.Y;
  Renderer& renderer = ctx.Renderer();
  for (const std::string& line : lines_) {
    renderer.TextAlign(*font, {x, y}, color, line, TextAlignment);
    y += lineHeight;
  }
}

std::shared_ptr<Paragraph> BuildParagraph(const std::function<void(Paragraph&)>& configure) {
  auto paragraph = std::make_shared<Paragraph>();
  configure(*paragraph);
  return paragraph;
}

}  // namespace ulmix::ui
