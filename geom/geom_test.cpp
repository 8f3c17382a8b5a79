/*
 * Tests the geometry types: ear-cutting triangulation of polygons, triangles, half-open
 * rectangles, points and the scalar Min32 and Max32. Most tests are tables of inputs with results
 * worked out by hand. Regular and Heart build outlines for the triangulation table, where the
 * direction of the corners decides whether anything can be cut. NaN inputs appear in several
 * places, because their handling is part of what is pinned here.
 */
#include <cmath>
#include <numbers>
#include <string>
#include <unordered_map>
#include <vector>

#include <gtest/gtest.h>

#include "geom/point.h"
#include "geom/polygon.h"
#include "geom/rectangle.h"

namespace geom {
namespace {

// Puts n corners on the unit circle, starting at (1, 0) and without repeating the first at the
// end. Negating the angle gives the same shape in clockwise order.
PolygonF Regular(int n, bool counterClockwise = true) {
  PolygonF p;
  for (int i = 0; i < n; ++i) {
    double a = 2 * std::numbers::pi * i / n * (counterClockwise ? 1 : -1);
    p.Points.push_back({std::cos(a), std::sin(a)});
  }
  return p;
}

// A heart-like simple outline of 100 points, counter-clockwise.
PolygonF Heart() {
  PolygonF p;
  for (int i = 0; i < 100; ++i) {
    double t = 2 * std::numbers::pi * i / 100;
    p.Points.push_back({16 * std::pow(std::sin(t), 3), 13 * std::cos(t) - 5 * std::cos(2 * t) -
                                                           2 * std::cos(3 * t) - std::cos(4 * t)});
  }
  // The formula runs clockwise as t grows: it starts at the top notch and moves to the right.
  // Reversing it gives the direction that Triangulate needs.
  return p.Reverse();
}

struct TriangulationCase {
  std::string Name;
  PolygonF Polygon;
  std::size_t Triangles;
  bool Complete;
};

TEST(Triangulate, CountsAndCompleteness) {
  // A simple outline of n distinct corners gives n - 2 triangles, so 100 points give 98. The
  // closed square repeats its first point, which must not count as a fifth corner. The clockwise
  // outline has no ear of positive winding, so nothing is cut and the result is reported as
  // incomplete, whereas fewer than three points count as complete.
  std::vector<TriangulationCase> cases = {
      {"empty", {}, 0, true},
      {"two points", PolygonF{{{0, 0}, {1, 0}}}, 0, true},
      {"closed square", PolygonF{{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}}, 2, true},
      {"hexagon", Regular(6), 4, true},
      {"convex 12", Regular(12), 10, true},
      {"clockwise convex", Regular(8, false), 0, false},
      {"heart of 100 points", Heart(), 98, true},
      // Only the ear that avoids the NaN corner can be cut; then three points are left whose
      // triangle has no winding at all.
      {"square with a NaN corner", PolygonF{{{0, 0}, {1, 0}, {std::nan(""), 1}, {0, 1}}}, 1, false},
  };
  for (const auto& c : cases) {
    Triangulation cut = c.Polygon.Triangulate();
    EXPECT_EQ(cut.Triangles.size(), c.Triangles) << c.Name;
    EXPECT_EQ(cut.Complete, c.Complete) << c.Name;
    // The strict comparison also rejects a triangle with a NaN corner, since a comparison with NaN
    // is false.
    for (const auto& t : cut.Triangles) EXPECT_GT(t.Winding(), 0) << c.Name;
  }
}

// Each triangle is listed as the corner before the ear, the ear, and the corner after it.
// Comparing whole lists therefore pins the order of the cuts as well as the shapes.
TEST(Triangulate, CutsTheBestShapedEarFirstAndTheLowestIndexOnATie) {
  const struct {
    const char* Name;
    PolygonF Polygon;
    std::vector<TriangleF> Triangles;
  } cases[] = {
      // Every ear of a square is the same right triangle: the lowest index wins each pass.
      {"square",
       PolygonF{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
       {TrF({0, 1}, {0, 0}, {1, 0}), TrF({0, 1}, {1, 0}, {1, 1})}},
      // The ears at corners 0, 1 and 3 are slivers; the one at corner 2 is a right isosceles
      // triangle and goes first.
      {"long quadrilateral",
       PolygonF{{{0, 0}, {10, 0}, {10, 1}, {9, 1}}},
       {TrF({10, 0}, {10, 1}, {9, 1}), TrF({9, 1}, {0, 0}, {10, 0})}},
  };
  for (const auto& c : cases) EXPECT_EQ(c.Polygon.Triangulate().Triangles, c.Triangles) << c.Name;
}

TEST(Triangulate, CoversTheAreaOfAConcaveOutline) {
  // The corner at (2, 1) is a notch in a 4 by 4 square. It removes a triangle of base 4 and height
  // 3, so the area is 16 - 6 = 10.
  PolygonF arrow{{{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}}};
  double area = 0;
  // Winding is twice the signed area, hence the half.
  for (const auto& t : arrow.Triangulate().Triangles) area += t.Winding() / 2;
  EXPECT_DOUBLE_EQ(area, 10);
}

TEST(Triangle, ContainsEdgesAndCorners) {
  TriangleF t = TrF({0, 0}, {1, 0}, {0, 1});
  struct Case {
    PointF P;
    bool Inside;
  } cases[] = {
      {{0, 0}, true},        {{1, 0}, true},       {{0.5, 0.5}, true},
      {{0.5, 0}, true},      {{0.25, 0.25}, true}, {{0.5 + 1e-6, 0.5}, false},
      {{-1e-6, 0.5}, false}, {{1, 1}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(t.Contains(c.P), c.Inside) << c.P.X << ", " << c.P.Y;
}

TEST(Triangle, SmallestAngleAndWinding) {
  TriangleF t = TrF({0, 0}, {1, 0}, {0, 1});
  EXPECT_NEAR(t.SmallestAngle(), std::numbers::pi / 4, 1e-12);
  EXPECT_GT(t.Winding(), 0);
  // Swapping two corners reverses the direction and with it the sign.
  EXPECT_LT(TrF({0, 0}, {0, 1}, {1, 0}).Winding(), 0);
}

TEST(Rectangle, InsetCollapsesAnAxisToItsCentre) {
  // Insetting by 5 needs a width of 10. The width of 8 is too small, so X collapses to its middle
  // at 4, while Y shrinks normally from 0..20 to 5..15.
  RectangleF32 r = RectRelF32(0, 0, 8, 20).Inset(5);
  EXPECT_EQ(r, (RectangleF32{{4, 5}, {4, 15}}));
  // At exactly twice the inset, both axes shrink to a single point.
  EXPECT_EQ(RectRelF32(0, 0, 10, 10).Inset(5), (RectangleF32{{5, 5}, {5, 5}}));
}

TEST(Rectangle, HalfOpenContainmentAndNormalisation) {
  // RectF32 sorts its corners, whereas RectRelF32 below keeps a negative size as given.
  RectangleF32 r = RectF32(10, 10, 0, 0);
  EXPECT_EQ(r, RectF32(0, 0, 10, 10));
  EXPECT_TRUE((PointF32{0, 0}).In(r));
  EXPECT_FALSE((PointF32{10, 5}).In(r));
  // The left and top edges belong to the rectangle; the right and bottom ones do not.
  EXPECT_FALSE((PointF32{5, 10}).In(r));
  RectangleF32 rel = RectRelF32(10, 10, -10, -10);
  EXPECT_EQ(rel.Min, (PointF32{10, 10}));
  EXPECT_EQ(rel.Size(), (PointF32{-10, -10}));
}

TEST(Point, TextDistanceAndConversions) {
  EXPECT_EQ((Point{3, -1}).ToString(), "3, -1");
  // The distance is the sum over both axes: 3 + 4 = 7.
  EXPECT_EQ((Point{1, 2}).DistInt({-2, 6}), 7);
  // The conversion cuts towards zero, so -1.7 becomes -1 and not -2.
  EXPECT_EQ((PointF32{-1.7f, 2.9f}).ToInt(), (Point{-1, 2}));
  EXPECT_TRUE(IsNaN32(MaxPtF32({NaN32(), 1}, {2, 3}).X));
  // A zero vector has no direction; either infinity or NaN is accepted as the result.
  EXPECT_TRUE(std::isinf((PointF{0, 0}).Norm().X) || std::isnan((PointF{0, 0}).Norm().X));
  // Using Point as a key also checks that it has a hash.
  std::unordered_map<Point, int> byPosition{{{1, 2}, 3}};
  EXPECT_EQ(byPosition.at({1, 2}), 3);
}

// The fractions are sums of powers of two, so the results are exact and can be compared for
// equality.
TEST(Point, Arithmetic) {
  EXPECT_EQ((Point{3, -1} + Point{-5, 7}), (Point{-2, 6}));
  EXPECT_EQ((Point{3, -1} - Point{-5, 7}), (Point{8, -8}));
  EXPECT_EQ((Point{3, -1}) * -2, (Point{-6, 2}));
  EXPECT_EQ((PointF{0.5, -1} + PointF{0.25, 4}), (PointF{0.75, 3}));
  EXPECT_EQ((PointF{0.5, -1} - PointF{0.25, 4}), (PointF{0.25, -5}));
  EXPECT_EQ((PointF{0.5, -1}) * 3, (PointF{1.5, -3}));
  EXPECT_EQ((PointF32{1.5f, 2} + PointF32{-0.5f, 1}), (PointF32{1, 3}));
  EXPECT_EQ((PointF32{1.5f, 2} - PointF32{-0.5f, 1}), (PointF32{2, 1}));
  EXPECT_EQ((PointF32{1.5f, 2}) * 0.5f, (PointF32{0.75f, 1}));
  EXPECT_EQ(((PolygonF{{{1, 2}, {-3, 0.5}}}) * 2).Points, (std::vector<PointF>{{2, 4}, {-6, 1}}));
}

TEST(Scalar, AnOpenLengthStaysOpen) {
  // NaN must win from either side. A plain comparison would give a result that depends on the
  // order of the arguments.
  EXPECT_TRUE(IsNaN32(Max32(NaN32(), 1)));
  EXPECT_TRUE(IsNaN32(Min32(1, NaN32())));
  EXPECT_EQ(Max32(-1, 2), 2);
  EXPECT_EQ(Min32(-1, 2), -1);
}

TEST(Rectangle, IntersectsUnionAndIntersectionOfHalfOpenRectangles) {
  const RectangleF32 a = RectF32(0, 0, 10, 10);
  const struct {
    const char* Name;
    RectangleF32 B;
    bool Intersects;
    RectangleF32 Intersection;
    RectangleF32 Union;
  } cases[] = {
      {"inside", RectF32(2, 3, 4, 5), true, RectF32(2, 3, 4, 5), a},
      {"overlapping a corner", RectF32(8, -2, 12, 1), true, RectF32(8, 0, 10, 1),
       RectF32(0, -2, 12, 10)},
      // Half-open: a rectangle that starts where the other ends shares no pixel.
      {"touching on the right", RectF32(10, 0, 12, 10), false, RectF32(10, 0, 10, 10),
       RectF32(0, 0, 12, 10)},
      {"touching below", RectF32(0, 10, 10, 11), false, RectF32(0, 10, 10, 10),
       RectF32(0, 0, 10, 11)},
      {"apart", RectF32(20, 20, 30, 30), false, RectF32(20, 20, 20, 20), RectF32(0, 0, 30, 30)},
      {"one pixel over the left edge", RectF32(-1, 4, 0.5f, 5), true, RectF32(0, 4, 0.5f, 5),
       RectF32(-1, 0, 10, 10)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(a.Intersects(c.B), c.Intersects) << c.Name;
    // Intersects and Union must not depend on which rectangle is asked.
    EXPECT_EQ(c.B.Intersects(a), c.Intersects) << c.Name;
    EXPECT_EQ(a.Intersection(c.B), c.Intersection) << c.Name;
    EXPECT_EQ(a.Union(c.B), c.Union) << c.Name;
    EXPECT_EQ(c.B.Union(a), c.Union) << c.Name;
  }
  // Adding or subtracting a point moves both corners alike and keeps the size.
  EXPECT_EQ((a + PointF32{1, -2}), RectF32(1, -2, 11, 8));
  EXPECT_EQ((a - PointF32{1, -2}), RectF32(-1, 2, 9, 12));
}

}  // namespace
}  // namespace geom
