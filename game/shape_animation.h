#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include <glm/glm.hpp>

#include "game/mesh.h"
#include "game/rasterizer.h"
#include "geom/polygon.h"
#include "ulmix/color.h"
#include "ulmix/image.h"

namespace game {

// The side of one frame of a strip, and of the picture it is rendered at before reduction.
inline constexpr int kFrameSize = 128;
inline constexpr int kRenderSize = 512;

// The scene every shape is rendered in. The up vector is also the axis the shapes turn on.
struct Scene {
  static inline const glm::dvec3 kEye{0, 0, 4};
  static inline const glm::dvec3 kCenter{0, 0, 0};
  static inline const glm::dvec3 kUp{0, 1, 0};
  static inline const glm::dvec3 kLightDirection = glm::normalize(glm::dvec3(1, 2, 1.5));
};

// One animation of a mesh: it receives the mesh first, then draws it frame by frame.
class AnimationRenderer {
 public:
  virtual ~AnimationRenderer() = default;
  virtual int Frames() const = 0;
  // Draws frame `frame` (from 0); `t` is frame / Frames().
  virtual void Render(RenderContext& context, int frame, double t) = 0;
  virtual void Setup(Mesh mesh) = 0;
};

class AnimationRendererBase : public AnimationRenderer {
 public:
  explicit AnimationRendererBase(int frameCount) : FrameCount(frameCount) {}

  int Frames() const override { return FrameCount; }
  // Keeps the mesh, fitted into the bi-unit cube.
  void Setup(game::Mesh mesh) override;

  int FrameCount;
  game::Mesh Mesh;

 protected:
  // Turns the mesh about the scene's up axis by `radians`.
  void Turn(double radians);
};

// A steady turn: frame i shows the mesh turned by i * Rotation radians.
class RotateAnimationRenderer : public AnimationRendererBase {
 public:
  RotateAnimationRenderer(int frameCount, double rotation)
      : AnimationRendererBase(frameCount), Rotation(rotation) {}

  void Render(RenderContext& context, int frame, double t) override;

  double Rotation;
};

// A sway to -Wobble degrees, back, to +Wobble and back, once over the frames.
class WobbleAnimationRenderer : public AnimationRendererBase {
 public:
  WobbleAnimationRenderer(int frameCount, double wobble)
      : AnimationRendererBase(frameCount), Wobble(wobble) {}

  void Render(RenderContext& context, int frame, double t) override;

  double Wobble;
};

// The triangle wave of the wobble: 0 at 0, -1 at a quarter, 0 at a half, +1 at three
// quarters of the cycle.
double WobbleWave(double x);

// The strip of the outline extruded 0.2 deep and animated by `renderer`.
ulmix::Image AnimatePolygon(const geom::PolygonF& polygon, ulmix::Color colour,
                            AnimationRenderer& renderer);

// The shader every frame is drawn with: the scene's view and orthographic projection, its
// light and camera, an object of `colour`, ambient
// "#7F7F7F", diffuse 0.8, specular 1 at power 32.
PhongShader SceneShader(ulmix::Color colour);

using FrameRenderer = std::function<void(RenderContext& context, int frame, double t)>;

// Renders `n` frames at kRenderSize, reduces each to kFrameSize and lays them side by side
// into one straight-alpha strip of n * kFrameSize by kFrameSize pixels.
ulmix::Image RenderMeshAnimation(ulmix::Color colour, int n, const FrameRenderer& render);

}  // namespace game
