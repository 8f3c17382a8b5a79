#include "game/tile_color.h"

#include <gtest/gtest.h>

namespace game {
namespace {

struct ReadCase {
  const char* text;
  int r, g, b;  // in 255ths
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
    SCOPED_TRACE(c.text);
    auto colour = readHexColor(c.text);
    if (c.r < 0) {
      EXPECT_FALSE(colour.has_value());
      continue;
    }
    ASSERT_TRUE(colour.has_value());
    EXPECT_DOUBLE_EQ(colour->R * 255, c.r);
    EXPECT_DOUBLE_EQ(colour->G * 255, c.g);
    EXPECT_DOUBLE_EQ(colour->B * 255, c.b);
  }
}

TEST(TileColorTest, ShortFormDividesByFifteen) {
  auto colour = readHexColor("#8F0");
  ASSERT_TRUE(colour.has_value());
  EXPECT_DOUBLE_EQ(colour->R, 8 / 15.0);
}

TEST(TileColorTest, RejectsTextsWithoutHashOrDigits) {
  for (const char* text : {"FF9849", "", "#", "#GG9849", "#FF98", "#F9G"}) {
    SCOPED_TRACE(text);
    auto colour = readHexColor(text);
    ASSERT_FALSE(colour.has_value());
    EXPECT_EQ(colour.error().message, "invalid color");
  }
}

TEST(TileColorDeathTest, MustHexColorEndsTheProgramOnABadText) {
  EXPECT_EXIT(mustHexColor("FF9849"), testing::ExitedWithCode(1), "invalid color");
}

TEST(TileColorTest, CanvasChannelRoundsToSixteenBits) {
  EXPECT_EQ(canvasChannel(0), 0);
  EXPECT_EQ(canvasChannel(1), 65535);
  EXPECT_EQ(canvasChannel(152 / 255.0), 152 * 257);
  EXPECT_EQ(canvasChannel(0.5), 32768);
}

}  // namespace
}  // namespace game
