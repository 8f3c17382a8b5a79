#include "game/tile_color.h"

#include <gtest/gtest.h>

namespace game {
namespace {

struct ReadCase {
  const char* Text;
  int R, G, B;  // in 255ths
};

TEST(TileColorTest, ReadsLongAndShortForms) {
  const ReadCase cases[] = {
      {"#FF9849", 255, 152, 73},
      {"#ff9849", 255, 152, 73},
      {"#F93", 255, 153, 51},  // one digit per channel, times 17
      {"#F9F", 255, 153, 255},
      {"#FF98491234", 255, 152, 73},  // what follows the blue channel is not read
      {"#A", -1, -1, -1},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.Text);
    auto colour = ReadHexColor(c.Text);
    if (c.R < 0) {
      EXPECT_FALSE(colour.has_value());
      continue;
    }
    ASSERT_TRUE(colour.has_value());
    EXPECT_DOUBLE_EQ(colour->R * 255, c.R);
    EXPECT_DOUBLE_EQ(colour->G * 255, c.G);
    EXPECT_DOUBLE_EQ(colour->B * 255, c.B);
  }
}

TEST(TileColorTest, ShortFormDividesByFifteen) {
  auto colour = ReadHexColor("#8F0");
  ASSERT_TRUE(colour.has_value());
  EXPECT_DOUBLE_EQ(colour->R, 8 / 15.0);
}

TEST(TileColorTest, RejectsTextsWithoutHashOrDigits) {
  for (const char* text : {"FF9849", "", "#", "#GG9849", "#FF98", "#F9G"}) {
    SCOPED_TRACE(text);
    auto colour = ReadHexColor(text);
    ASSERT_FALSE(colour.has_value());
    EXPECT_EQ(colour.error().Message, "invalid color");
  }
}

TEST(TileColorDeathTest, MustHexColorEndsTheProgramOnABadText) {
  EXPECT_EXIT(MustHexColor("FF9849"), testing::ExitedWithCode(1), "invalid color");
}

TEST(TileColorTest, CanvasChannelRoundsToSixteenBits) {
  EXPECT_EQ(CanvasChannel(0), 0);
  EXPECT_EQ(CanvasChannel(1), 65535);
  EXPECT_EQ(CanvasChannel(152 / 255.0), 152 * 257);
  EXPECT_EQ(CanvasChannel(0.5), 32768);
}

}  // namespace
}  // namespace game
