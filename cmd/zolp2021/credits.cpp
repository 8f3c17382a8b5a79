/*
 * Scrolls a list of credit lines up the window and opens a link when its line is clicked. Handling
 * an event first acts on the line found under the mouse earlier, then looks for that line again
 * and moves the scroll offset by the clock time gone by. Drawing and hit testing both walk the
 * lines through enumerateContent, so they agree on where a line stands. Line textures are made on
 * first use and kept, per line index and highlight state, until the screen is destroyed.
 */
#include "cmd/zolp2021/credits.h"

#include <chrono>
#include <string_view>

#include "cmd/zolp2021/app_context.h"
#include "cmd/zolp2021/browser.h"
#include "cmd/zolp2021/credit_lines.h"
#include "ulmix/ui/font.h"
#include "ulmix/ui/fonts.h"
#include "ulmix/ui/renderer.h"
#include "ulmix/ui/style.h"
#include "ulmix/ui/texture.h"

namespace app {
namespace {

using ulmix::ui::Context;

// Milliseconds it takes the lines to move up by one window height.
constexpr float millisecondsPerWindow = 20000;

bool isLink(const std::string& line) {
  return creditLineKind(line) == CreditLineKind::Link;
}

}  // namespace

credits::credits(appContext& app, const ulmix::Clock& clock)
    : OpenLink(openBrowser), app_(app), clock_(clock), lastUpdate_(clock.Now()) {
  for (std::string_view line : CreditLines()) content_.emplace_back(line);
}

credits::~credits() {
  for (auto& [key, line] : rendered_) {
    if (line.texture) (void)line.texture->Destroy();
  }
}

std::vector<ulmix::ui::Font*> credits::fonts(Context& ctx) const {
  std::vector<ulmix::ui::Font*> found;
  found.reserve(content_.size());
  for (const std::string& line : content_) {
    found.push_back(ctx.Fonts().Font(std::string(creditLineFont(creditLineKind(line)))));
  }
  return found;
}

void credits::enumerateContent(Context& ctx, const LineVisitor& visit) const {
  const std::vector<ulmix::ui::Font*> lineFonts = fonts(ctx);
  const float windowHeight = bounds_.Max.Y;
  // At offset 0 the first line starts at the bottom edge, at offset 1 it has reached the top: in a
  // window 600 high, offset 0.25 puts it at 450.
  float y = (1 - offset_) * windowHeight;
  for (std::size_t i = 0; i < content_.size(); ++i) {
    ulmix::ui::Font* font = lineFonts[i];
    // A line without a font takes up no height, so the lines after it move up.
    if (font == nullptr) continue;
    const float h = font->Height();
    if (y + h > 0 && y < windowHeight) visit(content_[i], static_cast<int>(i), y, h, *font);
    y += h;
  }
}

void credits::Render(Context& ctx) {
  const float width = bounds_.Dx();
  enumerateContent(
      ctx, [&](const std::string& line, int index, float top, float, ulmix::ui::Font& font) {
        const std::string text(creditLineText(line));
        // An empty line draws nothing, but enumerateContent has already counted its height, so it
        // works as a gap.
        if (text.empty()) return;
        const renderedLine& drawn = rendered(ctx, index, index == hovering_, font, text);
        if (drawn.texture == nullptr) return;
        ctx.Renderer().DrawTexturePoint(*drawn.texture,
                                        geom::PointF32{0.5f * (width - drawn.width), top});
      });
}

const credits::renderedLine& credits::rendered(Context& ctx, int index, bool lit,
                                               ulmix::ui::Font& font, const std::string& text) {
  renderedLine& line = rendered_[{index, lit}];
  // The texture is rebuilt only when the line's font is another object than last time.
  if (line.font == &font) return line;
  if (line.texture) (void)line.texture->Destroy();
  const ulmix::ui::Palette& palette = ctx.Style().Palette;
  auto texture = ctx.Renderer().TextTexture(font, lit ? palette.Secondary : palette.Text, text);
  line.texture = texture ? std::move(*texture) : nullptr;
  // Set even when no texture could be made, so a failed line is not tried again on every frame;
  // Render skips it.
  line.font = &font;
  line.width = font.WidthOf(text);
  return line;
}

bool credits::Handle(Context& ctx, const ulmix::ui::Event& event) {
  if (HandleNotify(ctx, event, *this)) return true;
  ctx.Animate();
  // The line under the mouse is the one found at the previous event.
  if (dynamic_cast<const ulmix::ui::MouseButtonDownEvent*>(&event) != nullptr && hovering_ != -1 &&
      isLink(content_[static_cast<std::size_t>(hovering_)])) {
    OpenLink(std::string(creditLineText(content_[static_cast<std::size_t>(hovering_)])));
  }
  if (const auto* key = dynamic_cast<const ulmix::ui::KeyDownEvent*>(&event);
      key != nullptr && key->Key == ulmix::ui::KeyEscape) {
    app_.ShowMainMenu(ctx);
    return true;
  }
  updateHover(ctx);
  scroll();
  return false;
}

void credits::updateHover(Context& ctx) {
  hovering_ = -1;
  // Only the height is compared, so a link reacts across the whole width of the window.
  const float mouseY = ctx.MousePosition().Y;
  enumerateContent(
      ctx, [&](const std::string& line, int index, float top, float height, ulmix::ui::Font&) {
        if (!isLink(line) || mouseY < top || mouseY >= top + height) return;
        hovering_ = index;
        ctx.Renderer().SetMouseCursor(ulmix::ui::MouseCursorPointer);
      });
}

void credits::scroll() {
  const ulmix::Clock::TimePoint now = clock_.Now();
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - lastUpdate_);
  // After 500 ms the lines have moved by 500 / 20000 = 0.025 of the window's height.
  offset_ += static_cast<float>(elapsed.count()) / millisecondsPerWindow;
  lastUpdate_ = now;
}

std::shared_ptr<credits> newCredits(appContext& app, Context&, const ulmix::Clock& clock) {
  return std::make_shared<credits>(app, clock);
}

}  // namespace app
