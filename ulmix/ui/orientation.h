#pragma once

#include <string_view>

#include "geom/point.h"
#include "geom/rectangle.h"

namespace ulmix::ui {

// The axis along which a stack panel stacks its children: Y for vertical, X for horizontal.
enum class Orientation : int {
  Vertical = 0,
  Horizontal = 1,
};

// "vertical", "horizontal", or "undefined" for any other value.
std::string_view ToString(Orientation orientation);

// The coordinate of `p` along the stacking axis.
float LengthParallel(Orientation orientation, geom::PointF32 p);
// The coordinate of `p` across the stacking axis.
float LengthPerpendicular(Orientation orientation, geom::PointF32 p);
// The point with the given lengths along and across the stacking axis.
geom::PointF32 Pt(Orientation orientation, float parallel, float perpendicular);

// Stacking coordinates put the stacking axis on Y: both flips exchange X and Y for a
// horizontal orientation and are the identity for a vertical one.
geom::PointF32 FlipPt(Orientation orientation, geom::PointF32 p);
geom::RectangleF32 FlipRect(Orientation orientation, geom::RectangleF32 r);

}  // namespace ulmix::ui
