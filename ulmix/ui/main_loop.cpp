#include "ulmix/ui/main_loop.h"

#include <memory>
#include <string>
#include <system_error>
#include <utility>

#include "ulmix/ui/loop_context.h"
#include "ulmix/ui/overlays.h"
#include "ulmix/ui/renderer.h"
#include "ulmix/ui/style.h"
#include "ulmix/ui/ticker.h"
#include "ulmix/ui/tooltip.h"

namespace ulmix::ui {
namespace {

// Delivers the pending input with `take` (which reports whether it took any native event).
// The tooltip a control asked for during the event pass decides whether the tooltip is
// shown; a pass without any events keeps the tooltip of the previous one.
template <typename Take>
bool DeliverInput(LoopContext& ctx, Take take) {
  Tooltip& tooltip = ctx.Tooltip();
  std::string previous = std::move(tooltip.Text);
  tooltip.Text.clear();
  if (!take()) {
    tooltip.Text = std::move(previous);
    return false;
  }
  if (tooltip.Text != previous) {
    ctx.Overlays().SetVisibility(std::string(kTooltipOverlayName), !tooltip.Text.empty());
  }
  return true;
}

// One pass of the loop; false once the quit signal is raised. A quit raised while drawing
// ends the loop before the frame is presented. Controls change what they show only while
// handling events, so after a frame that took none the next one would show the same
// picture: the pass is at rest, draws nothing and only waits for the next event (a
// requested refresh included), whether or not anything animates. Only a window being
// resized is drawn at every pass until the next refresh.
bool RunPass(LoopContext& ctx, EventWait wait, bool& atRest) {
  if (ctx.HasQuit()) {
    return false;
  }
  Renderer& renderer = ctx.Renderer();
  if (atRest) {
    DeliverInput(ctx, [&] { return renderer.AwaitEvents(ctx); });
    atRest = false;
    return true;
  }
  const geom::PointF32 size = renderer.Size().ToF32();
  ctx.Overlays().Arrange(ctx, geom::RectF32(0, 0, size.X, size.Y), {0, 0}, nullptr);
  ctx.Overlays().Render(ctx);
  if (ctx.HasQuit()) {
    return false;
  }
  const bool took = DeliverInput(ctx, [&] { return renderer.PushEvents(ctx, wait); });
  // A blocking loop already sleeps in PushEvents.
  atRest = wait == EventWait::Poll && !took && !ctx.Resizing();
  return true;
}

// The ticker on its thread; a thread that cannot be made (the user's processes at their
// limit, no memory left) is the error, which ends the loop before it starts.
Result<std::unique_ptr<RefreshTicker>> StartTicker(LoopContext& ctx, Renderer& renderer) {
  try {
    return std::make_unique<RefreshTicker>(
        ctx.AnimateFlag(), [&renderer] { renderer.Refresh(); }, ctx.QuitSignal());
  } catch (const std::system_error& e) {
    return Fail(std::string("cannot start the refresh thread: ") + e.what());
  }
}

}  // namespace

// The loop holds a reference of its own to the root for as long as it runs.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
Status RunWait(Renderer& renderer, Style* style, ControlPtr root, EventWait wait) {
  Style defaultStyle;
  if (style == nullptr) {
    defaultStyle = DefaultStyle();
    style = &defaultStyle;
  }
  auto ctx = std::make_unique<LoopContext>(renderer, *style, root);
  ULMIX_TRY(root->Init(*ctx));
  ULMIX_TRY_ASSIGN(auto ticker, StartTicker(*ctx, renderer));
  renderer.Refresh();
  bool atRest = false;
  while (RunPass(*ctx, wait, atRest)) {
  }
  ticker->Join();
  return {};
}

Status Run(Renderer& renderer, Style* style, ControlPtr root) {
  return RunWait(renderer, style, std::move(root), EventWait::Poll);
}

}  // namespace ulmix::ui
