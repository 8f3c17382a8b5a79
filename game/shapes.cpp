/*
 * Makes outlines from points on circles or along a curve, and thickens an outline into a triangle
 * mesh. The mesh step leans on counter-clockwise order twice: for cutting the caps, and for
 * turning the wall normals outwards. Depth enters only there, when At lifts the flat corners to a
 * Z.
 */
#include "game/shapes.h"

#include <cmath>
#include <numbers>

#include "ulmix/log.h"

namespace game {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kHeartCorners = 100;
// One sixteenth brings the curve's 16 sin^3 t to a half width of 1, and its notch at t = 0 to (13
// - 5 - 2 - 1) / 16 = 0.3125.
constexpr double kHeartScale = 0.0625;

geom::PointF OnCircle(double radius, double angle) {
  return geom::PointF{radius * std::cos(angle), radius * std::sin(angle)};
}

glm::dvec3 At(const geom::PointF& p, double z) {
  return {p.X, p.Y, z};
}

}  // namespace

geom::PolygonF CreateStar(int points) {
  geom::PolygonF star;
  for (int i = 0; i < points; ++i) {
    star.Points.push_back(OnCircle(1, kPi / 2 + 2 * kPi * (static_cast<double>(i) / points)));
    // Half a step past its tip: with 5 points the first tip is at 90 degrees and this corner at
    // 126.
    star.Points.push_back(OnCircle(0.5, kPi / 2 + 2 * kPi * ((i + 0.5) / points)));
  }
  return star;
}

geom::PolygonF CreateHexagon() {
  geom::PolygonF hexagon;
  for (int i = 0; i < 6; ++i) {
    hexagon.Points.push_back(OnCircle(1, kPi / 2 + 2 * kPi * (i / 6.0)));
  }
  return hexagon;
}

geom::PolygonF CreateHeart() {
  // The classic heart curve runs clockwise from the notch; reversed it runs the other way.
  geom::PolygonF curve;
  for (int i = 0; i < kHeartCorners; ++i) {
    double t = i * 2 * kPi / kHeartCorners;
    double s = std::sin(t);
    curve.Points.push_back(geom::PointF{16 * s * s * s, 13 * std::cos(t) - 5 * std::cos(2 * t) -
                                                            2 * std::cos(3 * t) - std::cos(4 * t)});
  }
  return curve.Reverse() * kHeartScale;
}

Mesh GenerateMeshFromPolygon(const geom::PolygonF& polygon, double depth) {
  Mesh mesh;
  const geom::Triangulation cut = polygon.Triangulate();
  // An incomplete cut does not end the work: the walls below come from the outline itself, not
  // from the cut.
  if (!cut.Complete) ulmix::Log("not fully triangulated");
  for (const geom::TriangleF& t : cut.Triangles) {
    const auto& [a, b, c] = t.Points;
    mesh.Triangles.push_back(Triangle::Flat(At(a, depth), At(b, depth), At(c, depth)));
    // The corners go in reverse, so that this cap faces -Z.
    mesh.Triangles.push_back(Triangle::Flat(At(c, -depth), At(b, -depth), At(a, -depth)));
  }
  const auto& corners = polygon.Points;
  for (std::size_t k = 0; k < corners.size(); ++k) {
    const geom::PointF& a = corners[k];
    const geom::PointF& b = corners[(k + 1) % corners.size()];
    mesh.Triangles.push_back(Triangle::Flat(At(a, -depth), At(b, -depth), At(b, depth)));
    mesh.Triangles.push_back(Triangle::Flat(At(a, -depth), At(b, depth), At(a, depth)));
  }
  return mesh;
}

}  // namespace game
