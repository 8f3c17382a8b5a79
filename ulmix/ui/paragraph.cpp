/*
 * Measures and draws text wrapped to a width. splitInLines cuts the text at line breaks and hands
 * each non-empty piece to wrapLine; DesiredSize counts the resulting lines and Render draws them.
 * The two keep separate caches, because the width offered for measuring can differ from the width
 * arranged.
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

// Appends the wrapped lines of one piece without line breaks. The loop ends because each pass
// removes what fitTextWord returned, which must not be empty.
void wrapLine(Font& font, std::string_view raw, float width, std::vector<std::string>& lines) {
  std::string rest(raw);
  while (!rest.empty()) {
    std::string line = fitTextWord(font, rest, width);
    rest.erase(0, line.size());
    // When nothing but spaces remains, find_first_not_of gives npos and the whole rest is erased,
    // so trailing spaces add no line.
    rest.erase(0, rest.find_first_not_of(' '));
    lines.push_back(std::move(line));
  }
}

}  // namespace

std::vector<std::string> Paragraph::splitInLines(Context& ctx, float width) const {
  std::vector<std::string> lines;
  ui::Font* font = ActualFont(ctx);
  if (font == nullptr) {
    return lines;
  }
  std::string_view text = Text;
  while (true) {
    const std::size_t end = text.find('\n');
    const std::string_view raw = text.substr(0, end);
    if (raw.empty()) {
      lines.emplace_back();
    } else {
      wrapLine(*font, raw, width, lines);
    }
    // Checked before stepping on, as npos + 1 would wrap to 0 and repeat the same text forever.
    if (end == std::string_view::npos) {
      return lines;
    }
    text.remove_prefix(end + 1);
  }
}

geom::PointF32 Paragraph::DesiredSize(Context& ctx, geom::PointF32 size) {
  const std::string font_name = FontName(ctx);
  if (desiredKey_.Matches(font_name, Text, size.X)) {
    return desired_;
  }
  // Not cached without a font, so that a font registered later is measured.
  ui::Font* font = ctx.Fonts().Font(font_name);
  if (font == nullptr) {
    return {0, 0};
  }
  const Sides padding = ActualTextPadding(ctx);
  const auto count = splitInLines(ctx, size.X - padding.Left - padding.Right).size();
  desired_ = {size.X, padding.Top + static_cast<float>(count) * font->Height() + padding.Bottom};
  desiredKey_.Set(font_name, Text, size.X);
  return desired_;
}

void Paragraph::Render(Context& ctx) {
  RenderBackground(ctx);
  const std::string font_name = FontName(ctx);
  ui::Font* font = ctx.Fonts().Font(font_name);
  if (font == nullptr) {
    return;
  }
  const Sides padding = ActualTextPadding(ctx);
  const float text_width = bounds_.Dx() - padding.Left - padding.Right;
  if (!linesKey_.Matches(font_name, Text, bounds_.Dx())) {
    lines_ = splitInLines(ctx, text_width);
    linesKey_.Set(font_name, Text, bounds_.Dx());
  }

  const ulmix::Color color = TextColor(ctx);
  const float line_height = font->Height();
  const geom::RectangleF32 inset = padding.InsetRect(bounds_);
  // TextAlign expects an anchor, not a left edge. With bounds from 10 to 106 and a padding of 8,
  // it is 18 for left, 18 + 80 / 2 = 58 for center and 98 for right.
  float x = inset.Min.X;
  if (TextAlignment == HorizontalAlignment::Center) {
    x = inset.Min.X + text_width / 2;
  } else if (TextAlignment == HorizontalAlignment::Right) {
    x = inset.Max.X;
  }
  float y = inset.Min.Y;
  Renderer& renderer = ctx.Renderer();
  for (const std::string& line : lines_) {
    renderer.TextAlign(*font, {x, y}, color, line, TextAlignment);
    y += line_height;
  }
}

std::shared_ptr<Paragraph> BuildParagraph(const std::function<void(Paragraph&)>& configure) {
  auto paragraph = std::make_shared<Paragraph>();
  configure(*paragraph);
  return paragraph;
}

}  // namespace ulmix::ui
