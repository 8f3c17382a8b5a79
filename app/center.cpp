/*
 * Shrinks the given rectangle by equal margins to the size its content asks for, and arranges the
 * content in the result.
 */
#include "app/center.h"

#include <utility>

#include "geom/scalar.h"

namespace app {
namespace {

// NaN compares false with everything, so without its own test it would pass through here and spoil
// both edges.
float Fitted(float desired, float available) {
  return geom::IsNaN32(desired) || desired > available ? available : desired;
}

}  // namespace

void Center::Arrange(ulmix::ui::Context& ctx, geom::RectangleF32 bounds, geom::PointF32 offset,
                     ulmix::ui::Control* parent) {
  const float w = bounds.Dx();
  const float h = bounds.Dy();
  const geom::PointF32 desired = Content->DesiredSize(ctx, geom::PointF32{w, h});
  const float width = Fitted(desired.X, w);
  const float height = Fitted(desired.Y, h);
  const float marginX = (w - width) / 2;
  const float marginY = (h - height) / 2;
  // Bounds from 100 to 300 and a desired width of 50 give a margin of 75, hence 175 to 225.
  const geom::RectangleF32 centred = geom::RectF32(bounds.Min.X + marginX, bounds.Min.Y + marginY,
                                                   bounds.Max.X - marginX, bounds.Max.Y - marginY);
  Content->Arrange(ctx, centred, offset, parent);
}

}  // namespace app
