#include "game/shape_animation.h"

#include <gtest/gtest.h>

#include <numbers>
#include <vector>

#include "game/shapes.h"

namespace game {
namespace {

TEST(ShapeAnimationTest, WobbleWaveIsATriangleWave) {
  const std::pair<double, double> cases[] = {
      {0, 0}, {0.125, -0.5}, {0.25, -1}, {0.5, 0}, {0.75, 1}, {0.875, 0.5}, {1, 0},
  };
  for (auto [x, expected] : cases) EXPECT_DOUBLE_EQ(WobbleWave(x), expected) << x;
}

TEST(ShapeAnimationTest, SetupFitsTheMeshIntoTheBiUnitCube) {
  RotateAnimationRenderer renderer(20, 0.1);
  renderer.Setup(GenerateMeshFromPolygon(CreateStar(5), 0.2));
  Box box = renderer.Mesh.BoundingBox();
  // The star is 1.902 wide and 1.809 high: its width becomes 2.
  EXPECT_NEAR(box.Min.x, -1, 1e-12);
  EXPECT_NEAR(box.Max.x, 1, 1e-12);
  EXPECT_NEAR(box.Max.y + box.Min.y, 0, 1e-12);
  EXPECT_NEAR(box.Max.z, 0.2 * 2 / (2 * std::cos(std::numbers::pi / 10)), 1e-12);
}

// The normal of the first front-cap triangle after the renderer has drawn `frames` frames.
glm::dvec3 FrontNormalAfter(AnimationRenderer& renderer, int frames) {
  RenderContext context(4, 4);
  for (int i = 0; i < frames; ++i) {
    renderer.Render(context, i, static_cast<double>(i) / renderer.Frames());
  }
  auto& base = dynamic_cast<AnimationRendererBase&>(renderer);
  return base.Mesh.Triangles[0].Vertices[0].Normal;
}

TEST(ShapeAnimationTest, RotationTurnsTheMeshAfterEachFrame) {
  auto renderer = std::make_unique<RotateAnimationRenderer>(20, 0.1 * std::numbers::pi);
  renderer->Setup(GenerateMeshFromPolygon(CreateHexagon(), 0.2));
  // After five frames the front cap has turned 90 degrees: (x, y, z) goes to
  // (x cos a - z sin a, y, x sin a + z cos a), so its normal (0, 0, 1) points to -X.
  glm::dvec3 n = FrontNormalAfter(*renderer, 5);
  EXPECT_NEAR(n.x, -1, 1e-12);
  EXPECT_NEAR(n.z, 0, 1e-12);
}

TEST(ShapeAnimationTest, WobbleSwaysToMinusItsAmplitudeAtAQuarter) {
  auto renderer = std::make_unique<WobbleAnimationRenderer>(20, 30);
  renderer->Setup(GenerateMeshFromPolygon(CreateHexagon(), 0.2));
  glm::dvec3 n = FrontNormalAfter(*renderer, 5);
  EXPECT_NEAR(n.x, 0.5, 1e-12);
  EXPECT_NEAR(n.z, std::sqrt(0.75), 1e-12);
  // A whole cycle brings it back.
  renderer->Setup(GenerateMeshFromPolygon(CreateHexagon(), 0.2));
  n = FrontNormalAfter(*renderer, 20);
  EXPECT_NEAR(n.x, 0, 1e-12);
  EXPECT_NEAR(n.z, 1, 1e-12);
}

TEST(ShapeAnimationTest, FramesAreReducedAndLaidSideBySide) {
  std::vector<std::pair<int, double>> calls;
  // Frame i fills the left i-th part of the view; frame 0 draws nothing.
  auto strip = RenderMeshAnimation(
      ulmix::ColorConstant("#FF0000"), 3, [&](RenderContext& context, int i, double t) {
        calls.emplace_back(i, t);
        double right = -1 + i;
        context.DrawTriangle(Triangle::Flat({-1.1, -1.1, 0}, {right, -1.1, 0}, {-1.1, 1.1, 0}));
        context.DrawTriangle(Triangle::Flat({right, -1.1, 0}, {right, 1.1, 0}, {-1.1, 1.1, 0}));
      });
  ASSERT_EQ(strip.Width, 3 * 128);
  ASSERT_EQ(strip.Height, 128);
  EXPECT_EQ(calls, (std::vector<std::pair<int, double>>{{0, 0}, {1, 1.0 / 3}, {2, 2.0 / 3}}));
  // The front face is lit by the ambient and most of the diffuse light; red times 0.9437.
  const ulmix::Color lit{240, 0, 0, 255};
  EXPECT_EQ(strip.ColorAt(10, 64).A, 0);
  EXPECT_EQ(strip.ColorAt(128 + 10, 64), lit);
  EXPECT_EQ(strip.ColorAt(128 + 100, 64).A, 0);
  EXPECT_EQ(strip.ColorAt(256 + 100, 64), lit);
}

}  // namespace
}  // namespace game
