/*
 * Builds the default look from three parts, each returned by value, so a caller may change its
 * copy without affecting later ones.
 */
#include "ulmix/ui/style.h"

namespace ulmix::ui {
namespace {

constexpr ulmix::Color kWhite{0xFF, 0xFF, 0xFF, 0xFF};
constexpr ulmix::Color kBlack{0x00, 0x00, 0x00, 0xFF};

}  // namespace

// The hex strings are parsed on each call. Six digits give an opaque colour: "#3F51B5" becomes
// {0x3F, 0x51, 0xB5, 0xFF}.
Palette DefaultPalette() {
  return Palette{
      .Background = kWhite,
      .Disabled = MustHexColor("#BDBDBD"),
      .Primary = MustHexColor("#3F51B5"),
      .PrimaryDark = MustHexColor("#132584"),
      .PrimaryHighlight = MustHexColor("#E8EAF6"),
      .PrimaryLight = MustHexColor("#5E6EC7"),
      .Secondary = MustHexColor("#FFA441"),
      .SecondaryDark = MustHexColor("#C06605"),
      .SecondaryHighlight = MustHexColor("#FFEFDD"),
      .SecondaryLight = MustHexColor("#FFB564"),
      .ShadedBackground = MustHexColor("#FAFAFA"),
      .Text = kBlack,
      .TextNegative = MustHexColor("#FF4336"),
      .TextOnDisabled = MustHexColor("#5C5C5C"),
      .TextOnPrimary = kWhite,
      .TextOnSecondary = kBlack,
      .TextPositive = MustHexColor("#4CAF50"),
  };
}

// The numbers come from the member initialisers in the header, so they are changed there.
ui::Dimensions DefaultDimensions() {
  return ui::Dimensions{};
}

FontNames DefaultFontNames() {
  return FontNames{};
}

// Designated initialisers must keep the order in which Style declares its members.
Style DefaultStyle() {
  return Style{
      .Dimensions = DefaultDimensions(),
      .Fonts = DefaultFontNames(),
      .Palette = DefaultPalette(),
  };
}

}  // namespace ulmix::ui
