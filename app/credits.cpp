#include "app/credits.h"

#include <chrono>
#include <span>

#include "app/app_context.h"
#include "app/browser.h"
#include "app/credit_lines.h"
#include "ulmix/ui/draw_options.h"
#include "ulmix/ui/font.h"
#include "ulmix/ui/fonts.h"
#include "ulmix/ui/renderer.h"
#include "ulmix/ui/style.h"
#include "ulmix/ui/texture.h"

namespace app {
namespace {

using ulmix::ui::Context;

// Milliseconds it takes the lines to move up by one window height.
constexpr float kMillisecondsPerWindow = 20000;

bool IsLink(std::string_view line) {
  return KindOfCreditLine(line) == CreditLineKind::Link;
}

// `text` blended once over `background` into a texture of its size. Copied without
// blending, it gives the pixels that blending `text` over the background would: nothing
// else stands under a line, and a line no taller than its advance covers no other.
// Null where that does not hold (a background that lets through what is under it, text
// taller than its line) or no target can be made: the text is then blended each frame.
std::unique_ptr<ulmix::ui::Texture> OnBackground(ulmix::ui::Renderer& renderer,
                                                 ulmix::ui::Texture& text, ulmix::Color background,
                                                 float advance) {
  if (background.A != 255 || static_cast<float>(text.Height()) > advance) return nullptr;
  const auto width = static_cast<float>(text.Width());
  const auto height = static_cast<float>(text.Height());
  auto made = renderer.CreateTextureTarget(width, height);
  if (!made) return nullptr;
  renderer.DrawInto(**made, [&] {
    renderer.Clear(background);
    renderer.DrawTexturePoint(text, {0, 0});
  });
  return std::move(*made);
}

}  // namespace

Credits::Credits(AppContext& app, const ulmix::Clock& clock)
    : OpenLink(OpenBrowser), app_(app), clock_(clock), lastUpdate_(clock.Now()) {}

Credits::~Credits() = default;

void Credits::EnumerateContent(Context& ctx, const LineVisitor& visit) const {
  const std::span<const std::string_view> lines = CreditLines();
  const float windowHeight = bounds_.Max.Y;
  float y = (1 - offset_) * windowHeight;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    ulmix::ui::Font* font =
        ctx.Fonts().Font(std::string(CreditLineFont(KindOfCreditLine(lines[i]))));
    if (font == nullptr) continue;
    const float h = font->Height();
    if (y + h > 0 && y < windowHeight) visit(lines[i], static_cast<int>(i), y, h, *font);
    y += h;
  }
}

bool Credits::LinesRemain(Context& ctx) const {
  float height = 0;
  for (std::string_view line : CreditLines()) {
    const ulmix::ui::Font* font =
        ctx.Fonts().Font(std::string(CreditLineFont(KindOfCreditLine(line))));
    if (font != nullptr) height += font->Height();
  }
  return (1 - offset_) * bounds_.Max.Y + height > 0;
}

void Credits::Render(Context& ctx) {
  const float width = bounds_.Dx();
  EnumerateContent(
      ctx, [&](std::string_view line, int index, float top, float, ulmix::ui::Font& font) {
        const std::string_view text = CreditLineText(line);
        if (text.empty()) return;
        const RenderedLine& drawn = Rendered(ctx, index, index == hovering_, font, text);
        if (drawn.Text == nullptr) return;
        const geom::PointF32 at{0.5f * (width - drawn.Width), top};
        if (drawn.OnBackground == nullptr) {
          ctx.Renderer().DrawTexturePoint(*drawn.Text, at);
          return;
        }
        ulmix::ui::DrawOptions copy;
        copy.Opaque = true;
        ctx.Renderer().DrawTexturePointOptions(*drawn.OnBackground, at, copy);
      });
}

const Credits::RenderedLine& Credits::Rendered(Context& ctx, int index, bool lit,
                                               ulmix::ui::Font& font, std::string_view text) {
  RenderedLine& line = rendered_[{index, lit}];
  const ulmix::ui::Palette& palette = ctx.Style().Palette;
  if (line.Font != &font) {
    const std::string drawn(text);
    auto texture = ctx.Renderer().TextTexture(font, lit ? palette.Secondary : palette.Text, drawn);
    line.Text = texture ? std::move(*texture) : nullptr;
    line.Font = &font;
    line.Width = font.WidthOf(drawn);
    line.Background.reset();
  }
  if (line.Text != nullptr && line.Background != palette.Background) {
    line.OnBackground = OnBackground(ctx.Renderer(), *line.Text, palette.Background, font.Height());
    line.Background = palette.Background;
  }
  return line;
}

bool Credits::Handle(Context& ctx, const ulmix::ui::Event& event) {
  if (HandleNotify(ctx, event, *this)) return true;
  // Once the last line has left the window nothing moves any more: the screen rests.
  if (LinesRemain(ctx)) ctx.Animate();
  // The link under the mouse is the one found at the previous event.
  if (std::holds_alternative<ulmix::ui::MouseButtonDownEvent>(event) && hovering_ != -1) {
    OpenLink(std::string(CreditLineText(CreditLines()[static_cast<std::size_t>(hovering_)])));
  }
  if (const auto* key = std::get_if<ulmix::ui::KeyDownEvent>(&event);
      key != nullptr && key->Key == ulmix::ui::Key::Escape) {
    app_.ShowMainMenu(ctx);
    return true;
  }
  UpdateHover(ctx);
  Scroll();
  return false;
}

void Credits::UpdateHover(Context& ctx) {
  hovering_ = -1;
  const float mouseY = ctx.MousePosition().Y;
  EnumerateContent(
      ctx, [&](std::string_view line, int index, float top, float height, ulmix::ui::Font&) {
        if (!IsLink(line) || mouseY < top || mouseY >= top + height) return;
        hovering_ = index;
        ctx.Renderer().SetMouseCursor(ulmix::ui::MouseCursor::Pointer);
      });
}

void Credits::Scroll() {
  const ulmix::Clock::TimePoint now = clock_.Now();
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - lastUpdate_);
  offset_ += static_cast<float>(elapsed.count()) / kMillisecondsPerWindow;
  lastUpdate_ = now;
}

}  // namespace app
