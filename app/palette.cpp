#include "app/palette.h"

#include "ulmix/color.h"

namespace app {

ulmix::ui::Palette GamePalette() {
  using ulmix::MustHexColor;
  const ulmix::Color white{255, 255, 255, 255};
  ulmix::ui::Palette palette{};
  palette.Background = MustHexColor("#494949");
  palette.Disabled = MustHexColor("#DEDEDE");
  palette.Primary = MustHexColor("#FF9849");
  palette.PrimaryDark = MustHexColor("#15569F");
  palette.PrimaryLight = MustHexColor("#ABCAED");
  palette.Secondary = MustHexColor("#499BFF");
  palette.SecondaryDark = MustHexColor("#0AA36D");
  palette.SecondaryLight = MustHexColor("#A6EED4");
  palette.Text = MustHexColor("#EFEFEF");
  palette.TextNegative = MustHexColor("#F3590E");
  palette.TextOnPrimary = white;
  palette.TextOnSecondary = white;
  palette.TextPositive = MustHexColor("#65D80D");
  return palette;
}

ulmix::ui::Style GameStyle() {
  ulmix::ui::Style style = ulmix::ui::DefaultStyle();
  style.Palette = GamePalette();
  return style;
}

}  // namespace app
