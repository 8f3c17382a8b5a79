#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "ulmix/ui/control.h"
#include "ulmix/ui/orientation.h"

namespace ulmix::ui {

// Stacks its children along one axis (the main axis: Y for vertical, X for horizontal),
// each as long as it asks to be and as wide as the panel. A child whose desired main length
// is NaN takes a share of what the others leave. Children are never shrunk: those that do
// not fit are clamped to the panel's end, down to a zero-length rectangle there.
class StackPanel : public ContainerBase {
 public:
  ui::Orientation Orientation = Orientation::Vertical;

  // Children are offered the panel's size (width, height) whatever the orientation.
  void Arrange(Context& ctx, geom::RectangleF32 bounds, geom::PointF32 offset,
               Control* parent) override;
  // The sum of the children's main lengths and the largest of their cross lengths; NaN on
  // an axis where a child asks for NaN, which passes that request on to the panel's parent.
  geom::PointF32 DesiredSize(Context& ctx, geom::PointF32 size) override;
  // The background, then the children that overlap the panel and do not lie entirely at
  // negative coordinates.
  void Render(Context& ctx) override;

 private:
  std::vector<float> mainLengths_;  // reused from one Arrange to the next
};

// A new panel, handed to `configure` before it is returned.
std::shared_ptr<StackPanel> BuildStackPanel(const std::function<void(StackPanel&)>& configure);

}  // namespace ulmix::ui
