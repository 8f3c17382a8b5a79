/*
 * Builds flat-shaded triangles and measures, transforms and fits meshes made of them.
 * FitInsideBiUnitCube derives one matrix from the bounding box and hands it to Transform, which
 * keeps normals at unit length.
 */
#include "game/mesh.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

namespace game {

namespace {

// Dividing by the length keeps axis-aligned normals exact; glm::normalize multiplies by an
// inverse square root, which can leave them one unit in the last place short.
glm::dvec3 Unit(glm::dvec3 v) {
  return v / glm::length(v);
}

}  // namespace

// The points may not lie on one line: the cross product would be zero and have no direction.
Triangle Triangle::Flat(glm::dvec3 p1, glm::dvec3 p2, glm::dvec3 p3) {
  glm::dvec3 normal = Unit(glm::cross(p2 - p1, p3 - p1));
  return Triangle{{Vertex{p1, normal}, Vertex{p2, normal}, Vertex{p3, normal}}};
}

Box Mesh::BoundingBox() const {
  if (Triangles.empty()) return Box{};
  // Starts from a real vertex, as a zero box would wrongly include the origin.
  Box box{Triangles[0].Vertices[0].Position, Triangles[0].Vertices[0].Position};
  for (const Triangle& t : Triangles) {
    for (const Vertex& v : t.Vertices) {
      box.Min = glm::min(box.Min, v.Position);
      box.Max = glm::max(box.Max, v.Position);
    }
  }
  return box;
}

void Mesh::Transform(const glm::dmat4& matrix) {
  // The inverse transpose keeps normals perpendicular to their faces even under uneven scaling.
  glm::dmat3 normalMatrix = glm::transpose(glm::inverse(glm::dmat3(matrix)));
  for (Triangle& t : Triangles) {
    for (Vertex& v : t.Vertices) {
      v.Position = glm::dvec3(matrix * glm::dvec4(v.Position, 1.0));
      v.Normal = Unit(normalMatrix * v.Normal);
    }
  }
}

void Mesh::FitInsideBiUnitCube() {
  Box box = BoundingBox();
  glm::dvec3 size = box.Size();
  // The widest axis gives the smallest ratio: a 4 x 2 x 1 box gets 0.5, and newMin becomes (-1,
  // -0.5, -0.25).
  double scale = std::min({2 / size.x, 2 / size.y, 2 / size.z});
  glm::dvec3 newMin = glm::dvec3(-1) + (glm::dvec3(2) - size * scale) * 0.5;
  glm::dmat4 fit = glm::translate(glm::dmat4(1), newMin) *
                   glm::scale(glm::dmat4(1), glm::dvec3(scale)) *
                   glm::translate(glm::dmat4(1), -box.Min);
  Transform(fit);
}

}  // namespace game
