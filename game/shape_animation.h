#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include <glm/glm.hpp>

#include "geom/polygon.h"
#include "ulmix/image.h"
#include "game/mesh.h"
#include "game/rasterizer.h"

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
  virtual int frames() const = 0;
  // Draws frame `frame` (from 0); `t` is frame / frames().
  virtual void render(RenderContext& context, int frame, double t) = 0;
  virtual void setup(Mesh mesh) = 0;
};

class animationRendererBase : public AnimationRenderer {
 public:
  explicit animationRendererBase(int frameCount) : Frames(frameCount) {}

  int frames() const override { return Frames; }
  // Keeps the mesh, fitted into the bi-unit cube.
  void setup(game::Mesh mesh) override;

  int Frames;
  game::Mesh Mesh;

 protected:
  // Turns the mesh about the scene's up axis by `radians`.
  void turn(double radians);
};

// A steady turn: frame i shows the mesh turned by i * Rotation radians.
class RotateAnimationRenderer : public animationRendererBase {
 public:
  RotateAnimationRenderer(int frameCount, double rotation)
      : animationRendererBase(frameCount), Rotation(rotation) {}

  void render(RenderContext& context, int frame, double t) override;

  double Rotation;
};

// A sway to -Wobble degrees, back, to +Wobble and back, once over the frames.
class WobbleAnimationRenderer : public animationRendererBase {
 public:
  WobbleAnimationRenderer(int frameCount, double wobble)
      : animationRendererBase(frameCount), Wobble(wobble) {}

  void render(RenderContext& context, int frame, double t) override;

  double Wobble;
};

std::unique_ptr<RotateAnimationRenderer> NewRotateAnimation(int frames, double rotation);
std::unique_ptr<WobbleAnimationRenderer> NewWobbleAnimation(int frames, double wobble);

// The triangle wave of the wobble: 0 at 0, -1 at a quarter, 0 at a half, +1 at three
// quarters of the cycle.
double wobbleWave(double x);

// The strip of the outline extruded 0.2 deep and animated by `renderer`.
ulmix::Image AnimatePolygon(const geom::PolygonF& polygon, std::string_view colour,
                            AnimationRenderer& renderer);

// The shader every frame is drawn with: the scene's view and orthographic projection, its
// light and camera, an object of `colour` ("#" and six hexadecimal digits), ambient
// "#7F7F7F", diffuse 0.8, specular 1 at power 32.
PhongShader SceneShader(std::string_view colour);

using FrameRenderer = std::function<void(RenderContext& context, int frame, double t)>;

// Renders `n` frames at kRenderSize, reduces each to kFrameSize and lays them side by side
// into one straight-alpha strip of n * kFrameSize by kFrameSize pixels.
ulmix::Image renderMeshAnimation(std::string_view colour, int n, const FrameRenderer& render);

}  // namespace game
