/*
 * Cuts polygons into triangles by ear clipping, along with the triangle tests this needs. Each
 * round of Triangulate builds the candidate at every vertex, drops those IsEar refuses, and cuts
 * the one whose smallest angle is largest, which avoids slivers. It works on a copy of the outline
 * and expects counter-clockwise order.
 */
#include "geom/polygon.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace geom {
namespace {

// The tolerances apply to weights, not lengths, so the slack grows with the triangle.
constexpr double kEdgeTolerance = 1e-9;
constexpr double kUpperTolerance = 1.000000001;

double AngleAt(PointF corner, PointF a, PointF b) {
  // The dot product of two unit vectors is the cosine of the angle between them. A corner equal to
  // a or b gives NaN; in Triangulate, IsEar has already refused such triangles.
  return std::acos((a - corner).Norm().Dot((b - corner).Norm()));
}

// The candidate ear of vertex i: previous, current, next.
TriangleF EarAt(const std::vector<PointF>& points, std::size_t i) {
  std::size_t n = points.size();
  // Adding n before subtracting 1 keeps the unsigned index from wrapping: for i = 0 and n = 5 the
  // previous vertex is 4.
  return TrF(points[(i + n - 1) % n], points[i], points[(i + 1) % n]);
}

bool IsEar(const std::vector<PointF>& points, std::size_t i, const TriangleF& ear) {
  // Strictly positive: a degenerate, clockwise or NaN triangle is never an ear.
  if (!(ear.Winding() > 0)) return false;
  std::size_t n = points.size();
  // Visits the points other than the ear's own corners: for n = 5 and i = 0 these are 2 and 3.
  // Writing k + 3 < n avoids an unsigned n - 3.
  for (std::size_t k = 0; k + 3 < n; ++k) {
    if (ear.Contains(points[(i + k + 2) % n])) return false;
  }
  return true;
}

}  // namespace

bool TriangleF::Contains(PointF p) const {
  const PointF& p0 = Points[0];
  const PointF& p1 = Points[1];
  const PointF& p2 = Points[2];
  // The divisor is twice the signed area, so either winding works. Below, s and t are the weights
  // of p1 and p2, and p0 has the remaining 1 - s - t.
  double inv = 1 / (-p1.Y * p2.X + p0.Y * (p2.X - p1.X) + p0.X * (p1.Y - p2.Y) + p1.X * p2.Y);
  double s = inv * (p0.Y * p2.X - p0.X * p2.Y + (p2.Y - p0.Y) * p.X + (p0.X - p2.X) * p.Y);
  if (s < -kEdgeTolerance || s > kUpperTolerance) return false;
  double t = inv * (p0.X * p1.Y - p0.Y * p1.X + (p0.Y - p1.Y) * p.X + (p1.X - p0.X) * p.Y);
  return t >= -kEdgeTolerance && t <= kUpperTolerance && s + t <= kUpperTolerance;
}

double TriangleF::SmallestAngle() const {
  double a0 = AngleAt(Points[0], Points[1], Points[2]);
  double a1 = AngleAt(Points[1], Points[0], Points[2]);
  double a2 = AngleAt(Points[2], Points[0], Points[1]);
  return std::min({a0, a1, a2});
}

PolygonF operator*(const PolygonF& polygon, double f) {
  PolygonF result;
  result.Points.reserve(polygon.Points.size());
  for (PointF p : polygon.Points) result.Points.push_back(p * f);
  return result;
}

PolygonF PolygonF::Reverse() const {
  return PolygonF{{Points.rbegin(), Points.rend()}};
}

Triangulation PolygonF::Triangulate() const {
  std::vector<PointF> points = Points;
  // A repeated closing point would form a zero-length edge, so one copy goes.
  if (!points.empty() && points.front() == points.back()) points.erase(points.begin());

  Triangulation result;
  while (points.size() >= 3) {
    bool found = false;
    std::size_t best = 0;
    double bestAngle = 0;
    TriangleF bestEar{};
    for (std::size_t i = 0; i < points.size(); ++i) {
      TriangleF ear = EarAt(points, i);
      if (!IsEar(points, i, ear)) continue;
      double angle = ear.SmallestAngle();
      // Strictly greater, so equal angles keep the lowest index.
      if (!found || angle > bestAngle) {
        found = true;
        best = i;
        bestAngle = angle;
        bestEar = ear;
      }
    }
    if (!found) {
      result.Complete = false;
      break;
    }
    result.Triangles.push_back(bestEar);
    // Cutting an ear removes its middle vertex, so the loop ends: a square takes two rounds. Fewer
    // than three points give no triangles and still count as complete.
    points.erase(points.begin() + static_cast<std::ptrdiff_t>(best));
  }
  return result;
}

}  // namespace geom
