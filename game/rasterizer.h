#pragma once

#include <array>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "game/mesh.h"
#include "ulmix/color.h"
#include "ulmix/image.h"

namespace game {

// Phong lighting of flat-coloured, untextured meshes.
struct PhongShader {
  glm::dmat4 Matrix{1};  // model space to clip space
  glm::dvec3 LightDirection{0, 0, 1};
  glm::dvec3 CameraPosition{0, 0, 0};
  glm::dvec4 ObjectColor{1};
  glm::dvec3 AmbientColor{0};
  glm::dvec3 DiffuseColor{0};
  glm::dvec3 SpecularColor{0};
  int SpecularPower = 1;

  // What depends on the normal alone, worked out once for a whole flat triangle.
  struct SurfaceLight {
    glm::dvec3 Light;      // ambient plus diffuse
    glm::dvec3 Reflected;  // the light direction mirrored at the normal
    bool Specular;         // whether the surface faces the light at all
  };
  SurfaceLight Surface(const glm::dvec3& normal) const;

  // The colour of a fragment at model-space `position` with the normal `normal`; each
  // channel at most 1, alpha the object's.
  glm::dvec4 Shade(const glm::dvec3& position, const glm::dvec3& normal) const;
  [[gnu::always_inline]] glm::dvec4 Shade(const glm::dvec3& position,
                                          const SurfaceLight& surface) const {
    if (!surface.Specular) return Coloured(surface.Light);
    std::optional<double> squared = ReflectionSquared(position, surface.Reflected);
    if (!squared) return Coloured(surface.Light);
    return Shade(*squared, surface);
  }
  // The colour of a fragment of a surface facing the light, with the cosine squared between
  // its view and the reflected light.
  glm::dvec4 Shade(double reflectionSquared, const SurfaceLight& surface) const {
    return Coloured(surface.Light + SpecularColor * Highlight(reflectionSquared));
  }

  // The cosine squared between the view from `position` and the light reflected at a surface
  // facing it, `reflected`; none when the reflection points away from the camera.
  [[gnu::always_inline]] std::optional<double> ReflectionSquared(
      const glm::dvec3& position, const glm::dvec3& reflected) const {
    glm::dvec3 toCamera = CameraPosition - position;
    double alongReflection = glm::dot(toCamera, reflected);
    if (!(alongReflection > 0)) return std::nullopt;
    // The cosine squared, since toCamera is not normalised: a square root saved for nearly
    // every fragment.
    return alongReflection * alongReflection / glm::dot(toCamera, toCamera);
  }

  // The object colour in `light`: each channel at most 1, alpha the object's.
  glm::dvec4 Coloured(const glm::dvec3& light) const {
    return {glm::min(glm::dvec3(ObjectColor) * light, glm::dvec3(1)), ObjectColor.a};
  }

  // The highlight s^SpecularPower from s^2, s the cosine between the view and the
  // reflected light. It never falls as s^2 grows.
  double Highlight(double squared) const {
    if (SpecularPower % 2 == 0) return IntegerPower(squared, SpecularPower / 2);
    return IntegerPower(std::sqrt(squared), SpecularPower);
  }

 private:
  // s^n by repeated squaring: the specular term is evaluated for nearly every fragment.
  static double IntegerPower(double s, int n) {
    if (n == 0) return 1;
    // Powers of two, like the game's, are squarings only.
    for (; (n & 1) == 0; n >>= 1) s *= s;
    double result = s;
    for (n >>= 1; n > 0; n >>= 1) {
      s *= s;
      if (n & 1) result *= s;
    }
    return result;
  }
};

// The object colour of a mesh: each channel of `colour` over 255.
glm::dvec4 ObjectColor(ulmix::Color colour);

// A software rasterizer over an 8-bit straight-alpha colour buffer and a 64-bit depth
// buffer. Triangles whose corners do not run counter-clockwise on screen (Y up) are
// culled; a fragment is written when its depth (0 near, 1 far) is at most the stored one.
class RenderContext {
 public:
  RenderContext(int width, int height);

  int Width() const { return colour_.Width; }
  int Height() const { return colour_.Height; }

  void ClearColorBuffer(ulmix::Color colour);
  void ClearDepthBuffer(double depth);
  void SetShader(const PhongShader& shader) { shader_ = shader; }

  void DrawMesh(const Mesh& mesh);
  void DrawTriangle(const Triangle& triangle);

  const ulmix::Image& ColorBuffer() const { return colour_; }
  double DepthAt(int x, int y) const { return depth_[static_cast<std::size_t>(y) * Width() + x]; }

 private:
  struct ClipVertex;
  struct ScreenVertex;

  void DrawClipped(const ClipVertex& a, const ClipVertex& b, const ClipVertex& c);
  void Rasterize(ScreenVertex a, ScreenVertex b, ScreenVertex c);
  void RasterizeFlat(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c,
                     double inverseArea, double area);
  // Stores the depth of every pixel of the front-facing triangle abc (positive screen area)
  // that passes the depth test and calls Visible(index, la, lb, lc) for it, la, lb and lc
  // being the weights of the corners.
  template <typename Visible>
  void WalkTriangle(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c,
                    double inverseArea, Visible visible);
  void WriteFragment(std::size_t index, const glm::dvec4& colour);
  std::optional<glm::dvec4> UniformColour(const PhongShader::SurfaceLight& surface,
                                          const std::array<glm::dvec3, 3>& corners,
                                          double area) const;

  ulmix::Image colour_;
  std::vector<double> depth_;
  PhongShader shader_;
};

}  // namespace game
