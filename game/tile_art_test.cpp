/*
 * Checks the hexagon's geometry and then samples pixels of the finished cube and hole. ExpectFaces
 * holds what both images share, and each test adds the pixels that tell which shade lies where.
 */
#include "game/tile_art.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// The expected shades of kBase after conversion to 8 bits. Red is already full in the base, so
// only green and blue rise in the light shade.
const ulmix::Color kLight{255, 179, 99, 255};
const ulmix::Color kDark{224, 126, 47, 255};
const ulmix::Color kBase{255, 152, 73, 255};

TEST(TileArtTest, HexagonStandsOnACornerCentredInTheImage) {
  HexagonCorners hexagon = Hexagon(64);
  EXPECT_EQ(hexagon.Center, (geom::PointF{64, 64}));
  const geom::PointF expected[6] = {{119.43, 32}, {64, 0},   {8.57, 32},
                                    {8.57, 96},   {64, 128}, {119.43, 96}};
  for (int i = 0; i < 6; ++i) {
    // The expected X values are rounded to two decimals, hence the wider tolerance; the Y values
    // are whole numbers.
    EXPECT_NEAR(hexagon.Corners[i].X, expected[i].X, 0.005) << i;
    EXPECT_NEAR(hexagon.Corners[i].Y, expected[i].Y, 1e-9) << i;
  }
}

struct FacePixel {
  int X, Y;
  ulmix::Color Colour;
};

// The size is asserted first, so that a wrong size ends the helper before it reads any pixel. The
// image's four corners lie outside the hexagon and must stay transparent, while the centre, where
// all three faces meet, must be fully opaque.
void ExpectFaces(const ulmix::Image& image, std::initializer_list<FacePixel> pixels) {
  ASSERT_EQ(image.Width, 128);
  ASSERT_EQ(image.Height, 128);
  for (const FacePixel& p : pixels) {
    EXPECT_EQ(image.ColorAt(p.X, p.Y), p.Colour) << p.X << ", " << p.Y;
  }
  for (auto [x, y] : {std::pair{0, 0}, {127, 0}, {0, 127}, {127, 127}}) {
    EXPECT_EQ(image.ColorAt(x, y).A, 0) << x << ", " << y;
  }
  EXPECT_EQ(image.ColorAt(64, 64).A, 255);
}

TEST(TileArtTest, CubeHasALightTopADarkLeftAndABaseRightFace) {
  // The samples keep clear of the seams, where shades blend. The cube's seams run from the centre
  // to corners 0, 2 and 4, so the lower samples avoid x = 64.
  ExpectFaces(GenerateCube(ulmix::ColorConstant("#FF9849")), {
                                                                 {64, 20, kLight},
                                                                 {30, 40, kLight},
                                                                 {30, 80, kDark},
                                                                 {50, 105, kDark},
                                                                 {98, 80, kBase},
                                                                 {80, 105, kBase},
                                                             });
}

TEST(TileArtTest, HoleHasADarkRightWallABaseLeftWallAndALightFloor) {
  // Here the seams run to corners 1, 3 and 5, so it is the upper samples that avoid x = 64.
  ExpectFaces(GenerateHole(ulmix::ColorConstant("#FF9849")), {
                                                                 {98, 48, kDark},
                                                                 {80, 20, kDark},
                                                                 {30, 48, kBase},
                                                                 {50, 20, kBase},
                                                                 {64, 100, kLight},
                                                                 {40, 90, kLight},
                                                             });
}

}  // namespace
}  // namespace game
