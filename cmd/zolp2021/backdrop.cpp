/*
 * Copies the top-left corner of each display move into the settings it shares with its creator,
 * and paints a frame by clearing it to a single colour.
 */
#include "cmd/zolp2021/backdrop.h"

#include <cstdint>

#include "ulmix/ui/context.h"
#include "ulmix/ui/events.h"
#include "ulmix/ui/renderer.h"
#include "ulmix/ui/style.h"

namespace app {

bool Backdrop::Handle(ulmix::ui::Context& ctx, const ulmix::ui::Event& event) {
  if (const auto* moved = dynamic_cast<const ulmix::ui::DisplayMoveEvent*>(&event)) {
    settings_.Window.Location = geom::Point{static_cast<std::int64_t>(moved->Bounds.Min.X),
                                            static_cast<std::int64_t>(moved->Bounds.Min.Y)};
  }
  // The move is not consumed: the base class still handles it and decides the result.
  return ControlBase::Handle(ctx, event);
}

void Backdrop::Render(ulmix::ui::Context& ctx) {
  ctx.Renderer().Clear(ctx.Style().Palette.Background);
}

}  // namespace app
