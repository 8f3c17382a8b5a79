#include "ulmix/ui/side_lengths.h"

namespace ulmix::ui {
namespace {

struct Span {
  float Min;
  float Max;
};

// One axis of InsetRect: both sides when they fit, else the single point that divides the
// span in the ratio of the two sides.
Span InsetSpan(float min, float max, float before, float after) {
  float length = max - min;
  if (before + after <= length) return Span{min + before, max - after};
  float at = min + before * length / (before + after);
  return Span{at, at};
}

}  // namespace

geom::RectangleF32 Sides::InsetRect(geom::RectangleF32 rectangle) const {
  Span x = InsetSpan(rectangle.Min.X, rectangle.Max.X, Left, Right);
  Span y = InsetSpan(rectangle.Min.Y, rectangle.Max.Y, Top, Bottom);
  return geom::RectangleF32{geom::PointF32{x.Min, y.Min}, geom::PointF32{x.Max, y.Max}};
}

}  // namespace ulmix::ui
