#include "ulmix/color.h"

#include <gtest/gtest.h>

#include <string>

namespace ulmix {
namespace {

TEST(HexColor, ParsesTheAcceptedForms) {
  struct Case {
    std::string Text;
    Color Want;
  } cases[] = {
      {"#494949", {73, 73, 73, 255}},
      {"ffffffbf", {255, 255, 255, 191}},
      {"#00-ff-00", {0, 255, 0, 255}},
      {"#12345678", {0x12, 0x34, 0x56, 0x78}},
      {"#aBcDeF", {0xAB, 0xCD, 0xEF, 255}},
      {"#00000000", {0, 0, 0, 0}},
      {"01-02-03-04", {1, 2, 3, 4}},
      // Upper and lower case, with and without '#'.
      {"#ABCDEF", {0xAB, 0xCD, 0xEF, 255}},
      {"abcdef", {0xAB, 0xCD, 0xEF, 255}},
      {"ABCDEF12", {0xAB, 0xCD, 0xEF, 0x12}},
      // A hyphen may stand before the alpha group even when there is none.
      {"#123456-", {0x12, 0x34, 0x56, 255}},
      {"12-34-56-", {0x12, 0x34, 0x56, 255}},
      {"#1234-5678", {0x12, 0x34, 0x56, 0x78}},
      {"#123456-78", {0x12, 0x34, 0x56, 0x78}},
  };
  for (const Case& c : cases) {
    Result<Color> color = HexColor(c.Text);
    ASSERT_TRUE(color) << c.Text;
    EXPECT_EQ(*color, c.Want) << c.Text;
  }
}

TEST(HexColor, RejectsEverythingElse) {
  using namespace std::string_literals;
  const std::string texts[] = {
      "#12345", "#1234567", "", "#", "##123456", "#12345g", "#-123456", "#12--3456", " #123456",
      "#123456 ", "#123456789a",
      // Lengths around the accepted ones, with and without '#'.
      "12345", "1234567", "123456789", "#123", "#1234",
      // Hyphens anywhere else, or more of them.
      "-123456", "#1-23456", "#123456--", "#123456--78", "#12345678-", "#12-34-56-7",
      // Anything after the colour, or in it: white space, NUL, other characters.
      "#123456\n", "#12345678\t", "123456#", "0x123456", "#12 34 56", "#123456\0"s, "#12\0003456"s,
      "#12345\u00E9", "\uFF03123456",  // the last with a full-width '#'
  };
  for (const std::string& text : texts) {
    Result<Color> color = HexColor(text);
    ASSERT_FALSE(color) << text;
    EXPECT_EQ(color.error().Message, "invalid color format") << text;
  }
}

// The program's constants are read by HexColor's reader, as the compiler runs it; a bad
// one does not compile (the ColorConstantCompiles tests).
static_assert(ColorConstant("#3F51B5") == Color{0x3F, 0x51, 0xB5, 255});
static_assert(ColorConstant("ffffffbf") == Color{255, 255, 255, 191});
static_assert(ColorConstant("#00-ff-00") == Color{0, 255, 0, 255});
static_assert(ColorConstant("01-02-03-04") == Color{1, 2, 3, 4});

}  // namespace
}  // namespace ulmix
