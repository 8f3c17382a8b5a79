/*
 * Lays out a panel's children one after another and draws those that can be seen. Arrange measures
 * the children first, since the share of a stretching child depends on all the fixed lengths, and
 * then hands out the slots. Both steps work as if the panel were vertical, with FlipRect
 * converting on the way in and out. Render relies on the bounds set by the last Arrange.
 */
#include "ulmix/ui/stack_panel.h"

#include <algorithm>

#include "geom/scalar.h"

namespace ulmix::ui {
namespace {

// The far edges are exclusive and the near ones inclusive: in a panel from 0 to 100, a child
// starting at 100 is skipped, one ending at 0 is kept.
bool ShouldRender(geom::RectangleF32 child, geom::RectangleF32 panel) {
  return child.Min.X < panel.Max.X && child.Min.Y < panel.Max.Y && child.Max.X >= panel.Min.X &&
         child.Max.Y >= panel.Min.Y && child.Max.X >= 0 && child.Max.Y >= 0;
}

}  // namespace

void StackPanel::Arrange(Context& ctx, geom::RectangleF32 bounds, geom::PointF32 offset,
                         Control* parent) {
  // In stacking coordinates the main axis is Y for both orientations.
  const geom::RectangleF32 stacked = FlipRect(Orientation, bounds);
  const float mainMin = stacked.Min.Y;
  const float mainMax = stacked.Max.Y;

  mainLengths_.clear();
  float fixed = 0;
  int stretching = 0;
  for (const ControlPtr& child : Children) {
    const float length = LengthParallel(Orientation, child->DesiredSize(ctx, bounds.Size()));
    mainLengths_.push_back(length);
    if (geom::IsNaN32(length)) {
      ++stretching;
    } else {
      fixed += length;
    }
  }
  const float remaining = (mainMax - mainMin) - fixed;
  // With 100 to fill, lengths 30, NaN, NaN leave 70, so 35 each; 120 and NaN leave -20, so the
  // share is 0.
  const float share =
      remaining < 0 || stretching == 0 ? 0 : remaining / static_cast<float>(stretching);

  float pos = 0;
  for (std::size_t i = 0; i < Children.size(); ++i) {
    const float length = geom::IsNaN32(mainLengths_[i]) ? share : mainLengths_[i];
    const float start = std::min(mainMax, mainMin + pos);
    const float end = std::min(mainMax, mainMin + pos + length);
    const geom::RectangleF32 slot = geom::RectF32(stacked.Min.X, start, stacked.Max.X, end);
    Children[i]->Arrange(ctx, FlipRect(Orientation, slot), offset, this);
    // Advances by the unclamped length; the clamping above keeps later slots at the end.
    pos += length;
  }
  // The children have their slots: what ContainerBase would arrange them in is skipped.
  ControlBase::Arrange(ctx, bounds, offset, parent);  // NOLINT(bugprone-parent-virtual-call)
}

geom::PointF32 StackPanel::DesiredSize(Context& ctx, geom::PointF32 size) {
  float main = 0;
  float cross = 0;
  for (const ControlPtr& child : Children) {
    const geom::PointF32 desired = child->DesiredSize(ctx, size);
    main += LengthParallel(Orientation, desired);  // NaN stays NaN
    // A plain std::max(cross, NaN) would return cross and lose the request to stretch.
    cross = geom::Max32(cross, LengthPerpendicular(Orientation, desired));
  }
  return Pt(Orientation, main, cross);
}

void StackPanel::Render(Context& ctx) {
  RenderBackground(ctx);
  for (const ControlPtr& child : Children) {
    if (ShouldRender(child->Bounds(), bounds_)) {
      child->Render(ctx);
    }
  }
}

std::shared_ptr<StackPanel> BuildStackPanel(const std::function<void(StackPanel&)>& configure) {
  auto panel = std::make_shared<StackPanel>();
  configure(*panel);
  return panel;
}

}  // namespace ulmix::ui
