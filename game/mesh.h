#pragma once

#include <array>
#include <vector>

#include <glm/glm.hpp>

namespace game {

struct Vertex {
  glm::dvec3 Position{0};
  glm::dvec3 Normal{0};
};

struct Triangle {
  // A triangle whose three vertex normals are its face normal, so that it shades flat.
  static Triangle Flat(glm::dvec3 p1, glm::dvec3 p2, glm::dvec3 p3);

  std::array<Vertex, 3> Vertices;
};

struct Box {
  glm::dvec3 Min{0};
  glm::dvec3 Max{0};

  glm::dvec3 Size() const { return Max - Min; }
};

struct Mesh {
  std::vector<Triangle> Triangles;

  // The axis-aligned box around every vertex; the zero box for an empty mesh.
  Box BoundingBox() const;
  // Moves every position by `matrix` and turns every normal with it.
  void Transform(const glm::dmat4& matrix);
  // Scales uniformly and moves the mesh so that its box is centred in the cube from
  // (-1, -1, -1) to (1, 1, 1), touching it on the axis where the mesh is widest.
  void FitInsideBiUnitCube();
};

}  // namespace game
