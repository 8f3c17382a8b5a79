#include "ulmix/ui/main_loop.h"

#include <string>
#include <utility>

#include "ulmix/ui/context_impl.h"
#include "ulmix/ui/overlays.h"
#include "ulmix/ui/renderer.h"
#include "ulmix/ui/style.h"
#include "ulmix/ui/ticker.h"
#include "ulmix/ui/tooltip.h"

namespace ulmix::ui {
namespace {

// Hands the frame and the pending input to the renderer. The tooltip a control asked for
// during the event pass decides whether the tooltip is shown; a pass without any events
// keeps the tooltip of the previous one.
void pushEvents(context& ctx, bool wait) {
  Tooltip& tooltip = ctx.tooltip();
  std::string previous = std::move(tooltip.Text);
  tooltip.Text.clear();
  if (!ctx.Renderer().PushEvents(ctx, wait)) {
    tooltip.Text = std::move(previous);
    return;
  }
  if (tooltip.Text != previous) {
    ctx.Overlays().SetVisibility(std::string(TooltipOverlayName), !tooltip.Text.empty());
  }
}

// One pass of the loop; false once the quit signal is raised. A quit raised while drawing
// ends the loop before the frame is presented.
bool runPass(context& ctx, bool wait) {
  if (ctx.HasQuit()) {
    return false;
  }
  const geom::PointF32 size = ctx.Renderer().Size().ToF32();
  ctx.Overlays().Arrange(ctx, geom::RectF32(0, 0, size.X, size.Y), {0, 0}, nullptr);
  ctx.Overlays().Render(ctx);
  if (ctx.HasQuit()) {
    return false;
  }
  pushEvents(ctx, wait);
  return true;
}

}  // namespace

Status RunWait(Renderer& renderer, Style* style, ControlPtr root, bool wait) {
  Style defaultStyle;
  if (style == nullptr) {
    defaultStyle = DefaultStyle();
    style = &defaultStyle;
  }
  auto ctx = newContext(renderer, *style, root);
  if (auto* initialised = dynamic_cast<RootControl*>(root.get())) {
    if (Status status = initialised->Init(*ctx); !status) {
      ctx->Destroy();
      return status;
    }
  }
  RefreshTicker ticker(
      ctx->animateFlag(), [&renderer] { renderer.Refresh(); }, ctx->quitSignal());
  renderer.Refresh();
  while (runPass(*ctx, wait)) {
  }
  ticker.Join();
  ctx->Destroy();
  return {};
}

Status Run(Renderer& renderer, Style* style, ControlPtr root) {
  return RunWait(renderer, style, std::move(root), false);
}

}  // namespace ulmix::ui
