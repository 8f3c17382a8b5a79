/*
 * Pins the default style down value by value, so that a changed colour, size or font name fails a
 * test. The colours are checked from a table against DefaultPalette, the sizes and names through
 * DefaultStyle. The last test changes one style and then asks for a fresh one.
 */
#include "ulmix/ui/style.h"

#include <gtest/gtest.h>

namespace ulmix::ui {
namespace {

TEST(StyleTest, DefaultPaletteColours) {
  const Palette palette = DefaultPalette();
  struct Case {
    const char* Role;
    // A pointer to member lets one loop read a different field for each row; a colour added to
    // Palette is covered once it has a row here.
    ulmix::Color Palette::*Field;
    ulmix::Color Color;
  } cases[] = {
      {"Background", &Palette::Background, {0xFF, 0xFF, 0xFF, 0xFF}},
      {"Disabled", &Palette::Disabled, {0xBD, 0xBD, 0xBD, 0xFF}},
      {"Primary", &Palette::Primary, {0x3F, 0x51, 0xB5, 0xFF}},
      {"PrimaryDark", &Palette::PrimaryDark, {0x13, 0x25, 0x84, 0xFF}},
      {"PrimaryHighlight", &Palette::PrimaryHighlight, {0xE8, 0xEA, 0xF6, 0xFF}},
      {"PrimaryLight", &Palette::PrimaryLight, {0x5E, 0x6E, 0xC7, 0xFF}},
      {"Secondary", &Palette::Secondary, {0xFF, 0xA4, 0x41, 0xFF}},
      {"SecondaryDark", &Palette::SecondaryDark, {0xC0, 0x66, 0x05, 0xFF}},
      {"SecondaryHighlight", &Palette::SecondaryHighlight, {0xFF, 0xEF, 0xDD, 0xFF}},
      {"SecondaryLight", &Palette::SecondaryLight, {0xFF, 0xB5, 0x64, 0xFF}},
      {"ShadedBackground", &Palette::ShadedBackground, {0xFA, 0xFA, 0xFA, 0xFF}},
      {"Text", &Palette::Text, {0x00, 0x00, 0x00, 0xFF}},
      {"TextNegative", &Palette::TextNegative, {0xFF, 0x43, 0x36, 0xFF}},
      {"TextOnDisabled", &Palette::TextOnDisabled, {0x5C, 0x5C, 0x5C, 0xFF}},
      {"TextOnPrimary", &Palette::TextOnPrimary, {0xFF, 0xFF, 0xFF, 0xFF}},
      {"TextOnSecondary", &Palette::TextOnSecondary, {0x00, 0x00, 0x00, 0xFF}},
      {"TextPositive", &Palette::TextPositive, {0x4C, 0xAF, 0x50, 0xFF}},
  };
  // Each row spells its colour out in bytes, so #3F51B5 has to arrive as 3F, 51, B5 with alpha FF.
  // The role is printed on failure, as the loop gives all rows the same source line.
  for (const Case& c : cases) EXPECT_EQ(palette.*c.Field, c.Color) << c.Role;
}

TEST(StyleTest, DefaultSizesAndFontNames) {
  const Style style = DefaultStyle();
  EXPECT_EQ(style.Dimensions.Margin, 8);
  EXPECT_EQ(style.Dimensions.OutlineWidth, 2);
  EXPECT_EQ(style.Dimensions.ScrollbarWidth, 16);
  EXPECT_EQ(style.Dimensions.TextPadding, 8);
  EXPECT_EQ(style.Fonts.Default, "default");
  EXPECT_EQ(style.Fonts.Tooltip, "default");
  // Palette's defaulted == compares all the colours, which ties DefaultStyle to the palette
  // checked above.
  EXPECT_EQ(style.Palette, DefaultPalette());
}

TEST(StyleTest, EveryDefaultStyleIsItsOwn) {
  Style game = DefaultStyle();
  game.Palette.Background = ulmix::Color{1, 2, 3, 255};
  game.Fonts.Default = "small";
  // Asked for after game was changed, so state shared between calls would show here.
  const Style other = DefaultStyle();
  EXPECT_EQ(other.Palette.Background, (ulmix::Color{0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(other.Fonts.Default, "default");
}

}  // namespace
}  // namespace ulmix::ui
