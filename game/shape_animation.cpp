/*
 * Renders an extruded outline as a strip of animation frames. AnimatePolygon builds the mesh,
 * hands it to the renderer's Setup and wraps the renderer in a callback for RenderMeshAnimation,
 * which draws, shrinks and places one frame after another. The renderers here turn their stored
 * mesh after each draw, so frames have to be drawn in order from 0, and Setup supplies a fresh
 * mesh for each strip.
 */
#include "game/shape_animation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include <glm/gtc/matrix_transform.hpp>

#include "game/shapes.h"
#include "game/tile_color.h"
#include "ulmix/resample.h"

namespace game {

namespace {

constexpr double kExtrusionDepth = 0.2;
constexpr double kViewHalfSize = 1.1;
// Distances from the eye at z = 4 along the view, so depths from z = 4.1 down to -4.9 are kept.
constexpr double kNear = -0.1, kFar = 8.9;
constexpr int kSpecularPower = 32;

glm::dmat4 SceneTransform() {
  glm::dmat4 view = glm::lookAt(Scene::kEye, Scene::kCenter, Scene::kUp);
  glm::dmat4 projection =
      glm::ortho(-kViewHalfSize, kViewHalfSize, -kViewHalfSize, kViewHalfSize, kNear, kFar);
  return projection * view;
}

// The caller keeps left plus the frame's width within the strip, and the strip at least as high as
// the frame.
void CopyInto(ulmix::Image& strip, const ulmix::Image& frame, int left) {
  for (int y = 0; y < frame.Height; ++y) {
    std::copy_n(frame.At(0, y), frame.Stride(), strip.At(left, y));
  }
}

}  // namespace

PhongShader SceneShader(ulmix::Color colour) {
  constexpr ColorF kAmbient = ArtColor(ulmix::ColorConstant("#7F7F7F"));
  PhongShader shader;
  shader.Matrix = SceneTransform();
  shader.LightDirection = Scene::kLightDirection;
  shader.CameraPosition = Scene::kEye;
  shader.ObjectColor = ObjectColor(colour);
  shader.AmbientColor = glm::dvec3(kAmbient.R, kAmbient.G, kAmbient.B);
  shader.DiffuseColor = glm::dvec3(0.8);
  shader.SpecularColor = glm::dvec3(1);
  shader.SpecularPower = kSpecularPower;
  return shader;
}

void AnimationRendererBase::Setup(game::Mesh mesh) {
  Mesh = std::move(mesh);
  Mesh.FitInsideBiUnitCube();
}

void AnimationRendererBase::Turn(double radians) {
  // The turn by a maps (x, y, z) to (x cos a - z sin a, y, x sin a + z cos a), which is
  // glm's right-handed rotation by -a.
  Mesh.Transform(glm::rotate(glm::dmat4(1), -radians, Scene::kUp));
}

void RotateAnimationRenderer::Render(RenderContext& context, int, double) {
  // Drawn before the turn, so that frame 0 shows the mesh as Setup left it.
  context.DrawMesh(Mesh);
  Turn(Rotation);
}

double WobbleWave(double x) {
  double f = x + 0.25;
  // The last frame asks for x = 1, which wraps to f = 0.25 and gives 0, closing the cycle.
  if (f >= 1) f -= 1;
  return std::abs(4 * f - 2) - 1;
}

void WobbleAnimationRenderer::Render(RenderContext& context, int frame, double t) {
  context.DrawMesh(Mesh);
  // The steps add up, so frame i shows the mesh at Wobble * WobbleWave(i / FrameCount) degrees.
  double step = WobbleWave(static_cast<double>(frame + 1) / FrameCount) - WobbleWave(t);
  Turn(step * Wobble * std::numbers::pi / 180);
}

ulmix::Image AnimatePolygon(const geom::PolygonF& polygon, ulmix::Color colour,
                            AnimationRenderer& renderer) {
  renderer.Setup(GenerateMeshFromPolygon(polygon, kExtrusionDepth));
  int n = renderer.Frames();
  return RenderMeshAnimation(colour, n, [&renderer](RenderContext& context, int frame, double t) {
    renderer.Render(context, frame, t);
  });
}

ulmix::Image RenderMeshAnimation(ulmix::Color colour, int n, const FrameRenderer& render) {
  RenderContext context(kRenderSize, kRenderSize);
  const PhongShader shader = SceneShader(colour);
  ulmix::Image strip(n * kFrameSize, kFrameSize);
  for (int i = 0; i < n; ++i) {
    // One context serves all the frames, so both buffers are cleared first; otherwise the previous
    // frame would show through.
    context.ClearDepthBuffer(std::numeric_limits<double>::max());
    context.ClearColorBuffer(ulmix::Color{});
    context.SetShader(shader);
    render(context, i, static_cast<double>(i) / n);
    CopyInto(strip, ulmix::Resample(context.ColorBuffer(), kFrameSize, kFrameSize), i * kFrameSize);
  }
  return strip;
}

}  // namespace game
