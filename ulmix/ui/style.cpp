/*
 * Builds the default look by value: the colours are set here, while the sizes and font names come
 * from the member initialisers of their structs, and DefaultStyle joins the three parts.
 */
#include "ulmix/ui/style.h"

namespace ulmix::ui {
namespace {

constexpr ulmix::Color kWhite{0xFF, 0xFF, 0xFF, 0xFF};
constexpr ulmix::Color kBlack{0x00, 0x00, 0x00, 0xFF};

}  // namespace

Palette DefaultPalette() {
  // Designated initialisers must keep the order in which Palette declares its fields; a colour
  // left out here would be value-initialised instead of stopping the build.
  return Palette{
      .Background = kWhite,
      .Disabled = ColorConstant("#BDBDBD"),
      .Primary = ColorConstant("#3F51B5"),
      .PrimaryDark = ColorConstant("#132584"),
      .PrimaryHighlight = ColorConstant("#E8EAF6"),
      .PrimaryLight = ColorConstant("#5E6EC7"),
      .Secondary = ColorConstant("#FFA441"),
      .SecondaryDark = ColorConstant("#C06605"),
      .SecondaryHighlight = ColorConstant("#FFEFDD"),
      .SecondaryLight = ColorConstant("#FFB564"),
      .ShadedBackground = ColorConstant("#FAFAFA"),
      .Text = kBlack,
      .TextNegative = ColorConstant("#FF4336"),
      .TextOnDisabled = ColorConstant("#5C5C5C"),
      .TextOnPrimary = kWhite,
      .TextOnSecondary = kBlack,
      .TextPositive = ColorConstant("#4CAF50"),
  };
}

ui::Dimensions DefaultDimensions() {
  return ui::Dimensions{};
}

FontNames DefaultFontNames() {
  return FontNames{};
}

Style DefaultStyle() {
  return Style{
      .Dimensions = DefaultDimensions(),
      .Fonts = DefaultFontNames(),
      .Palette = DefaultPalette(),
  };
}

}  // namespace ulmix::ui
