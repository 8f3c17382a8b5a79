#include "ulmix/color.h"

#include <gtest/gtest.h>

#include <string>

namespace ulmix {
namespace {

TEST(HexColor, ParsesTheAcceptedForms) {
  struct Case {
    std::string text;
    Color color;
  } cases[] = {
      {"#494949", {73, 73, 73, 255}},       {"ffffffbf", {255, 255, 255, 191}},
      {"#00-ff-00", {0, 255, 0, 255}},      {"#12345678", {0x12, 0x34, 0x56, 0x78}},
      {"#aBcDeF", {0xAB, 0xCD, 0xEF, 255}}, {"#00000000", {0, 0, 0, 0}},
      {"01-02-03-04", {1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    Result<Color> color = HexColor(c.text);
    ASSERT_TRUE(color) << c.text;
    EXPECT_EQ(*color, c.color) << c.text;
  }
}

TEST(HexColor, RejectsEverythingElse) {
  for (std::string text : {"#12345", "#1234567", "", "#", "##123456", "#12345g", "#-123456",
                           "#12--3456", " #123456", "#123456 ", "#123456789a"}) {
    Result<Color> color = HexColor(text);
    ASSERT_FALSE(color) << text;
    EXPECT_EQ(color.error().message, "invalid color format") << text;
  }
}

TEST(MustHexColorDeathTest, EndsTheProgramOnAnInvalidConstant) {
  EXPECT_EQ(MustHexColor("#3F51B5"), (Color{0x3F, 0x51, 0xB5, 255}));
  EXPECT_EXIT(MustHexColor("#3F51"), testing::ExitedWithCode(1), "invalid color");
}

}  // namespace
}  // namespace ulmix
