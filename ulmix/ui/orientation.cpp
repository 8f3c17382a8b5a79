/*
 * Lets layout code be written once for both stacking directions by choosing or exchanging X and Y
 * according to the orientation. The functions are pure, and Pt is the inverse of the two Length
 * functions.
 */
#include "ulmix/ui/orientation.h"

namespace ulmix::ui {

std::string_view ToString(Orientation orientation) {
  switch (orientation) {
    case Orientation::Vertical:
      return "vertical";
    case Orientation::Horizontal:
      return "horizontal";
  }
  // Reached by a value cast from an integer that names no enumerator.
  return "undefined";
}

float LengthParallel(Orientation orientation, geom::PointF32 p) {
  return orientation == Orientation::Horizontal ? p.X : p.Y;
}

float LengthPerpendicular(Orientation orientation, geom::PointF32 p) {
  return orientation == Orientation::Horizontal ? p.Y : p.X;
}

geom::PointF32 Pt(Orientation orientation, float parallel, float perpendicular) {
  if (orientation == Orientation::Horizontal) {
    return {parallel, perpendicular};
  }
  return {perpendicular, parallel};
}

geom::PointF32 FlipPt(Orientation orientation, geom::PointF32 p) {
  if (orientation == Orientation::Horizontal) {
    return {p.Y, p.X};
  }
  return p;
}

geom::RectangleF32 FlipRect(Orientation orientation, geom::RectangleF32 r) {
  if (orientation == Orientation::Horizontal) {
    // Each corner is exchanged within itself, so Min stays Min: (1,2)-(5,10) becomes (2,1)-(10,5).
    return geom::RectF32(r.Min.Y, r.Min.X, r.Max.Y, r.Max.X);
  }
  return r;
}

}  // namespace ulmix::ui
