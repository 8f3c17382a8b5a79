#pragma once

#include <array>
#include <vector>

#include "geom/point.h"

namespace geom {

// One triangle; the order of its corners decides its winding.
struct TriangleF {
  std::array<PointF, 3> Points;

  // Positive when the corners turn counter-clockwise in a Y-up frame.
  constexpr double Winding() const {
    const PointF& a = Points[0];
    const PointF& b = Points[1];
    const PointF& c = Points[2];
    return (b.X - a.X) * (c.Y - b.Y) - (b.Y - a.Y) * (c.X - b.X);
  }
  // Edges and corners count as inside.
  bool Contains(PointF p) const;
  // The smallest interior angle, in radians.
  double SmallestAngle() const;

  friend constexpr bool operator==(const TriangleF&, const TriangleF&) = default;
};

constexpr TriangleF TrF(PointF a, PointF b, PointF c) {
  return TriangleF{{a, b, c}};
}

// The triangles an outline was cut into, and whether they cover all of it.
struct Triangulation {
  std::vector<TriangleF> Triangles;
  // False when the outline could not be cut completely: Triangles are those found so far.
  bool Complete = true;
};

// A closed polygon; the edge from the last point back to the first is implied.
struct PolygonF {
  std::vector<PointF> Points;

  PolygonF Reverse() const;
  // Ear clipping that always cuts the best-shaped ear.
  Triangulation Triangulate() const;

  friend PolygonF operator*(const PolygonF& polygon, double f);
  friend bool operator==(const PolygonF&, const PolygonF&) = default;
};

}  // namespace geom
