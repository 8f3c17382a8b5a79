#include <cmath>
#include <numbers>
#include <string>
#include <unordered_map>
#include <vector>

#include <gtest/gtest.h>

#include "geom/point.h"
#include "geom/polygon.h"
#include "geom/rectangle.h"
#include "tests/support/log_capture.h"

namespace geom {
namespace {

using hexaloo_testing::LogCapture;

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
  return p.Reverse();
}

struct TriangulationCase {
  std::string Name;
  PolygonF Polygon;
  std::size_t Triangles;
  bool Logs;
};

TEST(Triangulate, CountsAndLog) {
  std::vector<TriangulationCase> cases = {
      {"empty", {}, 0, false},
      {"two points", PolygonF{{{0, 0}, {1, 0}}}, 0, false},
      {"closed square", PolygonF{{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}}, 2, false},
      {"hexagon", Regular(6), 4, false},
      {"convex 12", Regular(12), 10, false},
      {"clockwise convex", Regular(8, false), 0, true},
      {"heart of 100 points", Heart(), 98, false},
      // Only the ear that avoids the NaN corner can be cut; then three points are left whose
      // triangle has no winding at all.
      {"square with a NaN corner", PolygonF{{{0, 0}, {1, 0}, {std::nan(""), 1}, {0, 1}}}, 1, true},
  };
  for (const auto& c : cases) {
    LogCapture log;
    auto triangles = c.Polygon.Triangulate();
    EXPECT_EQ(triangles.size(), c.Triangles) << c.Name;
    EXPECT_EQ(log.Lines == std::vector<std::string>{"not fully triangulated"}, c.Logs) << c.Name;
    for (const auto& t : triangles) EXPECT_GT(t.Winding(), 0) << c.Name;
  }
}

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
  for (const auto& c : cases) EXPECT_EQ(c.Polygon.Triangulate(), c.Triangles) << c.Name;
}

TEST(Triangulate, CoversTheAreaOfAConcaveOutline) {
  PolygonF arrow{{{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}}};
  double area = 0;
  for (const auto& t : arrow.Triangulate()) area += t.Winding() / 2;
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
  EXPECT_LT(TrF({0, 0}, {0, 1}, {1, 0}).Winding(), 0);
}

TEST(Rectangle, InsetCollapsesAnAxisToItsCentre) {
  RectangleF32 r = RectRelF32(0, 0, 8, 20).Inset(5);
  EXPECT_EQ(r, (RectangleF32{{4, 5}, {4, 15}}));
  EXPECT_EQ(RectRelF32(0, 0, 10, 10).Inset(5), (RectangleF32{{5, 5}, {5, 5}}));
}

TEST(Rectangle, HalfOpenContainmentAndNormalisation) {
  RectangleF32 r = RectF32(10, 10, 0, 0);
  EXPECT_EQ(r, RectF32(0, 0, 10, 10));
  EXPECT_TRUE((PointF32{0, 0}).In(r));
  EXPECT_FALSE((PointF32{10, 5}).In(r));
  EXPECT_FALSE((PointF32{5, 10}).In(r));
  RectangleF32 rel = RectRelF32(10, 10, -10, -10);
  EXPECT_EQ(rel.Min, (PointF32{10, 10}));
  EXPECT_EQ(rel.Size(), (PointF32{-10, -10}));
}

TEST(Point, TextDistanceAndConversions) {
  EXPECT_EQ((Point{3, -1}).String(), "3, -1");
  EXPECT_EQ((Point{1, 2}).DistInt({-2, 6}), 7);
  EXPECT_EQ((PointF32{-1.7f, 2.9f}).ToInt(), (Point{-1, 2}));
  EXPECT_TRUE(IsNaN32(MaxPtF32({NaN32(), 1}, {2, 3}).X));
  EXPECT_TRUE(std::isinf((PointF{0, 0}).Norm().X) || std::isnan((PointF{0, 0}).Norm().X));
  std::unordered_map<Point, int> byPosition{{{1, 2}, 3}};
  EXPECT_EQ(byPosition.at({1, 2}), 3);
}

TEST(Scalar, RoundsHalvesAwayFromZero) {
  EXPECT_EQ(Round32(54.5f), 55);
  EXPECT_EQ(Round32(-2.5f), -3);
  EXPECT_EQ(Round32(47.25f), 47);
}

}  // namespace
}  // namespace geom
