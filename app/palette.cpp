/*
 * Fills in the game's colours from hex strings and places them in the library's default style.
 */
#include "app/palette.h"

#include "ulmix/color.h"

namespace app {

ulmix::ui::Palette GamePalette() {
  using ulmix::ColorConstant;
  const ulmix::Color white{255, 255, 255, 255};
  // The empty braces initialise the fields that are not assigned below as well, so none is left
  // indeterminate.
  ulmix::ui::Palette palette{};
  palette.Background = ColorConstant("#494949");
  palette.Disabled = ColorConstant("#DEDEDE");
  palette.Primary = ColorConstant("#FF9849");
  palette.PrimaryDark = ColorConstant("#15569F");
  palette.PrimaryLight = ColorConstant("#ABCAED");
  palette.Secondary = ColorConstant("#499BFF");
  palette.SecondaryDark = ColorConstant("#0AA36D");
  palette.SecondaryLight = ColorConstant("#A6EED4");
  palette.Text = ColorConstant("#EFEFEF");
  palette.TextNegative = ColorConstant("#F3590E");
  palette.TextOnPrimary = white;
  palette.TextOnSecondary = white;
  palette.TextPositive = ColorConstant("#65D80D");
  return palette;
}

ulmix::ui::Style GameStyle() {
  ulmix::ui::Style style = ulmix::ui::DefaultStyle();
  // Replaces the palette alone; the rest of the style stays as DefaultStyle returned it.
  style.Palette = GamePalette();
  return style;
}

}  // namespace app
