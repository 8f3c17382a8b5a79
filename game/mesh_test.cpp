/*
 * Checks the direction of flat normals, the fit into the cube from -1 to 1, and that a transform
 * carries normals along with positions. Results are compared through ExpectNear.
 */
#include "game/mesh.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

namespace game {
namespace {

// The tolerance absorbs rounding: the cosine of 90 degrees, for one, does not come out as exactly
// 0 in doubles.
void ExpectNear(glm::dvec3 actual, glm::dvec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-12);
  EXPECT_NEAR(actual.y, expected.y, 1e-12);
  EXPECT_NEAR(actual.z, expected.z, 1e-12);
}

TEST(MeshTest, TrianglesShadeFlatWithTheirRightHandedNormal) {
  Triangle t = Triangle::Flat({0, 0, 0}, {2, 0, 0}, {0, 3, 0});
  for (const Vertex& v : t.Vertices) ExpectNear(v.Normal, {0, 0, 1});
  // The same corners in reverse order flip the cross product, and with it the normal.
  Triangle back = Triangle::Flat({0, 3, 0}, {2, 0, 0}, {0, 0, 0});
  ExpectNear(back.Vertices[0].Normal, {0, 0, -1});
}

TEST(MeshTest, FitsIntoTheBiUnitCubeCentred) {
  Mesh mesh;
  mesh.Triangles.push_back(Triangle::Flat({0, 0, 0}, {4, 0, 1}, {4, 2, 0}));
  mesh.Triangles.push_back(Triangle::Flat({0, 2, 1}, {0, 0, 1}, {4, 2, 1}));
  glm::dvec3 normal = mesh.Triangles[0].Vertices[0].Normal;

  mesh.FitInsideBiUnitCube();

  // The widest axis (X, 4 long) spans -1 to 1; the others keep their proportions, centred.
  Box box = mesh.BoundingBox();
  ExpectNear(box.Min, {-1, -0.5, -0.25});
  ExpectNear(box.Max, {1, 0.5, 0.25});
  // Uniform scaling and translation leave directions alone, so the normal must not change.
  ExpectNear(mesh.Triangles[0].Vertices[0].Normal, normal);
}

TEST(MeshTest, TransformTurnsNormalsWithPositions) {
  Mesh mesh;
  mesh.Triangles.push_back(Triangle::Flat({0, 0, 0}, {1, 0, 0}, {0, 1, 0}));
  // A quarter turn about Y takes +X to -Z and +Z to +X.
  mesh.Transform(glm::rotate(glm::dmat4(1), glm::radians(90.0), glm::dvec3(0, 1, 0)));
  ExpectNear(mesh.Triangles[0].Vertices[1].Position, {0, 0, -1});
  ExpectNear(mesh.Triangles[0].Vertices[1].Normal, {1, 0, 0});
}

}  // namespace
}  // namespace game
