#pragma once

#include "ulmix/ui/control.h"

namespace app {

// Places its content in the middle of the space it is given, at the content's desired
// size; a content that asks for more (or for no size in particular) gets the whole space
// on that axis, so it never overflows the window.
class Center final : public ulmix::ui::Proxy {
 public:
  using Proxy::Proxy;

  void Arrange(ulmix::ui::Context& ctx, geom::RectangleF32 bounds, geom::PointF32 offset,
               ulmix::ui::Control* parent) override;
};

}  // namespace app
