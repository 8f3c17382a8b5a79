/*
 * Checks the outlines and the slabs made from them against known corners, counts, areas and
 * normals. Outlines() is the one table behind both the outline test and the mesh test, so a row
 * added there is checked by both; the other tests build their own shapes. The fixture's log
 * capture shows whether a cut was reported as incomplete.
 */
#include "game/shapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "tests/support/log_capture.h"

namespace game {
namespace {

// The shoelace sum over the edges, the last corner joined to the first. Counter-clockwise comes
// out positive: (0, 0), (1, 0), (1, 1), (0, 1) gives 0 + 1 + 1 + 0 = 2, halved to 1; the same
// square clockwise gives -1.
double SignedArea(const geom::PolygonF& polygon) {
  double twice = 0;
  const auto& p = polygon.Points;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const geom::PointF& a = p[i];
    const geom::PointF& b = p[(i + 1) % p.size()];
    twice += a.X * b.Y - b.X * a.Y;
  }
  return twice / 2;
}

struct Outline {
  const char* Name;
  geom::PolygonF Polygon;
  std::size_t Corners;
  geom::PointF First, Second;
  // A full cut of n corners has n - 2 triangles. The mesh holds each twice, for the two caps, and
  // two more per edge: for the star 2 * 8 + 2 * 10 = 36.
  std::size_t Triangles, MeshTriangles;
};

std::vector<Outline> Outlines() {
  return {
      {"star", CreateStar(5), 10, {0, 1}, {-0.29389, 0.40451}, 8, 36},
      {"hexagon", CreateHexagon(), 6, {0, 1}, {-0.86603, 0.5}, 4, 20},
      {"heart", CreateHeart(), 100, {-0.000248, 0.31754}, {-0.001969, 0.33242}, 98, 396},
  };
}

class ShapesTest : public testing::Test {
 protected:
  hexaloo_testing::LogCapture log_;
};

TEST_F(ShapesTest, OutlinesRunCounterClockwiseFromTheTop) {
  for (const Outline& o : Outlines()) {
    SCOPED_TRACE(o.Name);
    ASSERT_EQ(o.Polygon.Points.size(), o.Corners);
    EXPECT_NEAR(o.Polygon.Points[0].X, o.First.X, 1e-5);
    EXPECT_NEAR(o.Polygon.Points[0].Y, o.First.Y, 1e-4);
    EXPECT_NEAR(o.Polygon.Points[1].X, o.Second.X, 1e-5);
    EXPECT_NEAR(o.Polygon.Points[1].Y, o.Second.Y, 1e-4);
    EXPECT_GT(SignedArea(o.Polygon), 0);
    EXPECT_EQ(o.Polygon.Triangulate().Triangles.size(), o.Triangles);
  }
  EXPECT_TRUE(log_.Lines.empty());
}

TEST_F(ShapesTest, OutlineAreasAndExtents) {
  // A regular hexagon in the unit circle, and the star: ten triangles of the centre, a tip
  // and an inner corner 36 degrees apart.
  EXPECT_NEAR(SignedArea(CreateHexagon()), 1.5 * std::sqrt(3.0), 1e-12);
  EXPECT_NEAR(SignedArea(CreateStar(5)), 10 * 0.5 * 0.5 * std::sin(std::numbers::pi / 5), 1e-12);

  geom::PolygonF heart = CreateHeart();
  EXPECT_EQ(heart.Points.back(), (geom::PointF{0, 0.3125}));  // the notch, exactly
  // Zero will do as a start because the heart has points on both sides of it along each axis.
  double minX = 0, maxX = 0, minY = 0, maxY = 0;
  for (const geom::PointF& p : heart.Points) {
    minX = std::min(minX, p.X);
    maxX = std::max(maxX, p.X);
    minY = std::min(minY, p.Y);
    maxY = std::max(maxY, p.Y);
  }
  EXPECT_NEAR(minX, -1, 1e-3);
  EXPECT_NEAR(maxX, 1, 1e-3);
  // At t = pi the curve gives -13 - 5 + 2 - 1 = -17, which times 0.0625 is -1.0625.
  EXPECT_DOUBLE_EQ(minY, -1.0625);  // the tip
  EXPECT_NEAR(maxY, 0.744, 1e-3);
}

TEST_F(ShapesTest, ExtrudedMeshesHaveCapsFirstThenSides) {
  for (const Outline& o : Outlines()) {
    SCOPED_TRACE(o.Name);
    Mesh mesh = GenerateMeshFromPolygon(o.Polygon, 0.2);
    // A wrong count ends the test here, since the loop below tells caps from walls by index alone.
    ASSERT_EQ(mesh.Triangles.size(), o.MeshTriangles);
    std::size_t caps = 2 * o.Triangles;
    for (std::size_t i = 0; i < mesh.Triangles.size(); ++i) {
      const Triangle& t = mesh.Triangles[i];
      glm::dvec3 n = t.Vertices[0].Normal;
      if (i < caps) {
        double z = i % 2 == 0 ? 1 : -1;  // front, back, front, back...
        EXPECT_EQ(n, glm::dvec3(0, 0, z)) << i;
        for (const Vertex& v : t.Vertices) EXPECT_EQ(v.Position.z, 0.2 * z) << i;
      } else {
        EXPECT_NEAR(n.z, 0, 1e-12) << i;
        EXPECT_NEAR(glm::length(n), 1, 1e-12) << i;
      }
    }
  }
}

TEST_F(ShapesTest, AnOutlineThatCannotBeCutWhollyIsLoggedAndKeepsItsSides) {
  // Clockwise: no ear can be cut, so the mesh has its four sides' quads and no caps.
  Mesh mesh = GenerateMeshFromPolygon(geom::PolygonF{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}}, 0.2);
  EXPECT_EQ(mesh.Triangles.size(), 8u);
  EXPECT_EQ(log_.Lines, std::vector<std::string>{"not fully triangulated"});
}

TEST_F(ShapesTest, SideNormalsPointOutwards) {
  Mesh mesh = GenerateMeshFromPolygon(CreateHexagon(), 0.2);
  // The walls of the first edge, from (0, 1) to (-0.866, 0.5), follow the eight cap
  // triangles.
  for (std::size_t i : {8u, 9u}) {
    // The edge joins corners at 90 and 150 degrees, so its outward normal points midway, at 120:
    // (cos 120, sin 120) = (-0.5, 0.866).
    glm::dvec3 n = mesh.Triangles[i].Vertices[0].Normal;
    EXPECT_NEAR(n.x, -0.5, 1e-12);
    EXPECT_NEAR(n.y, std::sqrt(0.75), 1e-12);
    EXPECT_NEAR(n.z, 0, 1e-12);
  }
}

}  // namespace
}  // namespace game
