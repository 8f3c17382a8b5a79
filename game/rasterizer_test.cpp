#include "game/rasterizer.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <limits>

namespace game {
namespace {

constexpr double kFar = std::numeric_limits<double>::max();

// Clip space is model space and the colour is the object's own: every fragment of a mesh
// comes out in exactly its object colour.
PhongShader UnlitShader(glm::dvec4 colour) {
  PhongShader shader;
  shader.ObjectColor = colour;
  shader.AmbientColor = glm::dvec3(1);
  return shader;
}

class RasterizerTest : public testing::Test {
 protected:
  RasterizerTest() : context_(8, 8) {
    context_.ClearColorBuffer(ulmix::Color{});
    context_.ClearDepthBuffer(kFar);
    context_.SetShader(UnlitShader(glm::dvec4(1, 0, 0, 1)));
  }

  void Draw(glm::dvec3 a, glm::dvec3 b, glm::dvec3 c) {
    context_.DrawTriangle(Triangle::Flat(a, b, c));
  }
  void DrawSquare(double z) {
    Draw({-1, -1, z}, {1, -1, z}, {1, 1, z});
    Draw({-1, -1, z}, {1, 1, z}, {-1, 1, z});
  }
  ulmix::Color At(int x, int y) const { return context_.ColorBuffer().ColorAt(x, y); }

  RenderContext context_;
};

const ulmix::Color kRed{255, 0, 0, 255};
const ulmix::Color kClear{};

TEST_F(RasterizerTest, FillsCounterClockwiseTrianglesAndCullsTheOthers) {
  // The lower-left half of the view; the top left of the image is (-1, 1).
  Draw({-1, -1, 0}, {1, -1, 0}, {-1, 1, 0});
  EXPECT_EQ(At(0, 7), kRed);
  EXPECT_EQ(At(1, 5), kRed);
  EXPECT_EQ(At(7, 0), kClear);
  EXPECT_EQ(At(6, 3), kClear);

  context_.ClearColorBuffer(kClear);
  Draw({-1, -1, 0}, {-1, 1, 0}, {1, -1, 0});
  Draw({0, 0, 0}, {0.5, 0, 0}, {1, 0, 0});  // degenerate
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) EXPECT_EQ(At(x, y), kClear) << x << ", " << y;
  }
}

TEST_F(RasterizerTest, NearerFragmentsWinAndEqualDepthsOverwrite) {
  // Depth runs from 0 at the near plane (z = -1) to 1 at the far one.
  context_.SetShader(UnlitShader(glm::dvec4(0, 0, 1, 1)));
  DrawSquare(-0.5);
  context_.SetShader(UnlitShader(glm::dvec4(1, 0, 0, 1)));
  DrawSquare(0.5);
  EXPECT_EQ(At(3, 3), (ulmix::Color{0, 0, 255, 255}));
  EXPECT_DOUBLE_EQ(context_.DepthAt(3, 3), 0.25);

  DrawSquare(-0.5);
  EXPECT_EQ(At(3, 3), kRed);
}

TEST_F(RasterizerTest, ClipsTrianglesToTheViewVolume) {
  // Reaches far past the right edge and through the near plane; only the part inside is
  // drawn, and nothing is written outside the buffers (the sanitizer build checks that).
  Draw({-0.5, -0.5, 0}, {30, -0.5, -4}, {-0.5, 0.5, 0});
  EXPECT_EQ(At(2, 3), kRed);
  EXPECT_EQ(At(7, 3), kRed);
  EXPECT_EQ(At(1, 3), kClear);
  EXPECT_EQ(At(7, 7), kClear);
  // Wholly outside: nothing.
  context_.ClearColorBuffer(kClear);
  Draw({2, -1, 0}, {3, -1, 0}, {2, 1, 0});
  EXPECT_EQ(At(7, 3), kClear);
}

TEST_F(RasterizerTest, SharedEdgesAreDrawnOnce) {
  // A translucent square of two triangles over a clear buffer: a pixel written twice along
  // the diagonal would come out more opaque than the rest.
  context_.SetShader(UnlitShader(glm::dvec4(1, 1, 1, 0.5)));
  DrawSquare(0);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) EXPECT_EQ(At(x, y).A, 127) << x << ", " << y;
  }
}

// The centre of the pixel in column x and row y of the 8 x 8 image, in view coordinates.
glm::dvec3 Centre(int x, int y) {
  return {(x + 0.5) / 4 - 1, 1 - (y + 0.5) / 4, 0};
}

// Two triangles halve the square between the centres of the pixels (1, 1) and (5, 5), so that
// every edge passes through pixel centres. A pixel centre on an edge is filled when the edge
// is the triangle's top or left one, and left to the neighbour on its bottom or right one:
// together they fill the pixels from (1, 1) to (4, 4), each once.
TEST_F(RasterizerTest, APixelCentreOnAnEdgeIsFilledOnTheTopAndLeftEdgesOnly) {
  struct Case {
    const char* Name;
    std::array<glm::dvec3, 3> Corners;
    std::function<bool(int x, int y)> Filled;
  };
  const Case cases[] = {
      {"upper left half: its top, left and lower right edges",
       {Centre(1, 1), Centre(1, 5), Centre(5, 1)},
       [](int x, int y) { return x >= 1 && y >= 1 && x + y < 6; }},
      {"lower right half: its upper left, right and bottom edges",
       {Centre(5, 1), Centre(1, 5), Centre(5, 5)},
       [](int x, int y) { return x + y >= 6 && x < 5 && y < 5; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    context_.ClearColorBuffer(kClear);
    Draw(c.Corners[0], c.Corners[1], c.Corners[2]);
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x)
        EXPECT_EQ(At(x, y), c.Filled(x, y) ? kRed : kClear) << x << ", " << y;
    }
  }
}

TEST(PhongShaderTest, LightsAFragment) {
  PhongShader shader;
  shader.ObjectColor = glm::dvec4(1, 0.5, 0.25, 1);
  shader.AmbientColor = glm::dvec3(0.25);
  shader.DiffuseColor = glm::dvec3(0.5);
  shader.SpecularColor = glm::dvec3(1);
  shader.SpecularPower = 2;
  shader.LightDirection = glm::dvec3(0, 0, 1);
  shader.CameraPosition = glm::dvec3(0, 0, 10);

  // Facing both the light and the camera: ambient, full diffuse and full specular.
  glm::dvec4 lit = shader.Shade(glm::dvec3(0), glm::dvec3(0, 0, 1));
  EXPECT_DOUBLE_EQ(lit.r, 1);  // 1.75, clamped
  EXPECT_DOUBLE_EQ(lit.g, 0.875);
  EXPECT_DOUBLE_EQ(lit.b, 0.4375);
  EXPECT_DOUBLE_EQ(lit.a, 1);

  // Turned away from the light: ambient only.
  glm::dvec4 dark = shader.Shade(glm::dvec3(0), glm::dvec3(0, 0, -1));
  EXPECT_DOUBLE_EQ(dark.r, 0.25);
  EXPECT_DOUBLE_EQ(dark.g, 0.125);

  // At 60 degrees to the light and with the reflection at 90 degrees to the camera:
  // half the diffuse and no specular.
  shader.CameraPosition = glm::dvec3(-10, 0, 0);
  glm::dvec4 grazing = shader.Shade(glm::dvec3(0), glm::dvec3(std::sqrt(0.75), 0, 0.5));
  EXPECT_NEAR(grazing.g, 0.5 * (0.25 + 0.25), 1e-12);
}

TEST(ObjectColorTest, EachChannelIsAFractionOf255) {
  struct Case {
    ulmix::Color Constant;
    glm::dvec4 Colour;
  };
  const Case cases[] = {
      {ulmix::ColorConstant("#FFEF49"), {1, 239 / 255.0, 73 / 255.0, 1}},
      {ulmix::ColorConstant("#FFEF4980"), {1, 239 / 255.0, 73 / 255.0, 128 / 255.0}},
      {ulmix::ColorConstant("#00000000"), {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.Constant));
    glm::dvec4 colour = ObjectColor(c.Constant);
    for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(colour[i], c.Colour[i]);
  }
}

}  // namespace
}  // namespace game
