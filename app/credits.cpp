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

bool isLink(std::string_view line) {
  return creditLineKind(line) == CreditLineKind::Link;
}

// `text` blended once over `background` into a texture of its size. Copied without
// blending, it gives the pixels that blending `text` over the background would: nothing
// else stands under a line, and a line no taller than its advance covers no other.
// Null where that does not hold (a background that lets through what is under it, text
// taller than its line) or no target can be made: the text is then blended each frame.
std::unique_ptr<ulmix::ui::Texture> onBackground(ulmix::ui::Renderer& renderer,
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

credits::credits(appContext& app, const ulmix::Clock& clock)
    : OpenLink(openBrowser), app_(app), clock_(clock), lastUpdate_(clock.Now()) {}

credits::~credits() = default;

void credits::enumerateContent(Context& ctx, const LineVisitor& visit) const {
  const std::span<const std::string_view> lines = CreditLines();
  const float windowHeight = bounds_.Max.Y;
  float y = (1 - offset_) * windowHeight;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    ulmix::ui::Font* font = ctx.Fonts().Font(std::string(creditLineFont(creditLineKind(lines[i]))));
    if (font == nullptr) continue;
    const float h = font->Height();
    if (y + h > 0 && y < windowHeight) visit(lines[i], static_cast<int>(i), y, h, *font);
    y += h;
  }
}

bool credits::linesRemain(Context& ctx) const {
  float height = 0;
  for (std::string_view line : CreditLines()) {
    const ulmix::ui::Font* font =
        ctx.Fonts().Font(std::string(creditLineFont(creditLineKind(line))));
    if (font != nullptr) height += font->Height();
  }
  return (1 - offset_) * bounds_.Max.Y + height > 0;
}

void credits::Render(Context& ctx) {
  const float width = bounds_.Dx();
  enumerateContent(
      ctx, [&](std::string_view line, int index, float top, float, ulmix::ui::Font& font) {
        const std::string_view text = creditLineText(line);
        if (text.empty()) return;
        const renderedLine& drawn = rendered(ctx, index, index == hovering_, font, text);
        if (drawn.text == nullptr) return;
        const geom::PointF32 at{0.5f * (width - drawn.width), top};
        if (drawn.onBackground == nullptr) {
          ctx.Renderer().DrawTexturePoint(*drawn.text, at);
          return;
        }
        ulmix::ui::DrawOptions copy;
        copy.Opaque = true;
        ctx.Renderer().DrawTexturePointOptions(*drawn.onBackground, at, copy);
      });
}

const credits::renderedLine& credits::rendered(Context& ctx, int index, bool lit,
                                               ulmix::ui::Font& font, std::string_view text) {
  renderedLine& line = rendered_[{index, lit}];
  const ulmix::ui::Palette& palette = ctx.Style().Palette;
  if (line.font != &font) {
    const std::string drawn(text);
    auto texture = ctx.Renderer().TextTexture(font, lit ? palette.Secondary : palette.Text, drawn);
    line.text = texture ? std::move(*texture) : nullptr;
    line.font = &font;
    line.width = font.WidthOf(drawn);
    line.background.reset();
  }
  if (line.text != nullptr && line.background != palette.Background) {
    line.onBackground = onBackground(ctx.Renderer(), *line.text, palette.Background, font.Height());
    line.background = palette.Background;
  }
  return line;
}

bool credits::Handle(Context& ctx, const ulmix::ui::Event& event) {
  if (HandleNotify(ctx, event, *this)) return true;
  // Once the last line has left the window nothing moves any more: the screen rests.
  if (linesRemain(ctx)) ctx.Animate();
  // The link under the mouse is the one found at the previous event.
  if (dynamic_cast<const ulmix::ui::MouseButtonDownEvent*>(&event) != nullptr && hovering_ != -1) {
    OpenLink(std::string(creditLineText(CreditLines()[static_cast<std::size_t>(hovering_)])));
  }
  if (const auto* key = dynamic_cast<const ulmix::ui::KeyDownEvent*>(&event);
      key != nullptr && key->Key == ulmix::ui::Key::Escape) {
    app_.ShowMainMenu(ctx);
    return true;
  }
  updateHover(ctx);
  scroll();
  return false;
}

void credits::updateHover(Context& ctx) {
  hovering_ = -1;
  const float mouseY = ctx.MousePosition().Y;
  enumerateContent(
      ctx, [&](std::string_view line, int index, float top, float height, ulmix::ui::Font&) {
        if (!isLink(line) || mouseY < top || mouseY >= top + height) return;
        hovering_ = index;
        ctx.Renderer().SetMouseCursor(ulmix::ui::MouseCursor::Pointer);
      });
}

void credits::scroll() {
  const ulmix::Clock::TimePoint now = clock_.Now();
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - lastUpdate_);
  offset_ += static_cast<float>(elapsed.count()) / kMillisecondsPerWindow;
  lastUpdate_ = now;
}

std::shared_ptr<credits> newCredits(appContext& app, Context&, const ulmix::Clock& clock) {
  return std::make_shared<credits>(app, clock);
}

}  // namespace app
