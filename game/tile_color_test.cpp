#include "game/tile_color.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// The art's colours are the program's constants, read when it compiles; each channel is
// the same fraction of 255 that the art has always painted "#" and six digits with.
TEST(TileColorTest, ArtColorsAreFractionsOf255) {
  constexpr ColorF kOrange = ArtColor(ulmix::ColorConstant("#FF9849"));
  EXPECT_DOUBLE_EQ(kOrange.R * 255, 255);
  EXPECT_DOUBLE_EQ(kOrange.G * 255, 152);
  EXPECT_DOUBLE_EQ(kOrange.B * 255, 73);
  EXPECT_EQ(ArtColor(ulmix::ColorConstant("#ff9849")), kOrange);
  EXPECT_EQ(ArtColor(ulmix::ColorConstant("#FF984900")), kOrange) << "alpha plays no part";
}

TEST(TileColorTest, ANamedColorKeepsTheTextItIsWrittenAs) {
  constexpr NamedColor kTile = "#FF9849";
  EXPECT_EQ(kTile.Text, "#FF9849");
  EXPECT_EQ(kTile.Value, (ulmix::Color{255, 152, 73, 255}));
}

TEST(TileColorTest, CanvasChannelRoundsToSixteenBits) {
  EXPECT_EQ(CanvasChannel(0), 0);
  EXPECT_EQ(CanvasChannel(1), 65535);
  EXPECT_EQ(CanvasChannel(152 / 255.0), 152 * 257);
  EXPECT_EQ(CanvasChannel(0.5), 32768);
}

}  // namespace
}  // namespace game
