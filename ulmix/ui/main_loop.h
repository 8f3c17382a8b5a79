#pragma once

#include "ulmix/error.h"
#include "ulmix/ui/context.h"
#include "ulmix/ui/control.h"
#include "ulmix/ui/renderer.h"

namespace ulmix::ui {

struct Style;

// Runs the root's Init, then the frame loop over `root` until the quit signal is raised:
// each pass arranges and renders the overlay stack into the window, then lets the renderer
// present the frame and deliver pending input. EventWait::Block makes the renderer block
// for input (refreshes requested through Context::Animate wake it); EventWait::Poll only
// polls. A null `style` runs with DefaultStyle(). Returns the error of a failing Init
// (nothing is drawn then); no error otherwise. The renderer stays the caller's.
Status RunWait(Renderer& renderer, Style* style, ControlPtr root, EventWait wait);

// RunWait without blocking for input while events keep coming: frames are paced by the
// renderer's present. After a frame that took no event the picture would stay the same, so
// the loop presents nothing more and waits for the next event (AwaitEvents); any event, a
// refresh a control asked for through Context::Animate included, draws the next frame at
// once. An animating screen thus gets one frame per refresh and none in between. After a
// resize the loop draws at every pass until the next refresh, as the system may go on
// shaping the window without telling.
Status Run(Renderer& renderer, Style* style, ControlPtr root);

}  // namespace ulmix::ui
