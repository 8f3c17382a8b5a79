#pragma once

#include <string>

#include "ulmix/color.h"

namespace ulmix::ui {

// Sizes in pixels.
struct Dimensions {
  float Margin = 8;        // space between elements
  float OutlineWidth = 2;  // width of outlines
  float ScrollbarWidth = 16;
  float TextPadding = 8;  // padding around text where a control's own side is absent
};

// The names of the fonts the library itself uses.
struct FontNames {
  std::string Default = "default";  // controls whose Font.Name is empty
  std::string Tooltip = "default";  // the tooltip when its own font name is empty
};

// Colours by role. The library itself uses only Text (the fallback text colour) and
// TextOnDisabled (text of disabled controls); the others are the application's.
struct Palette {
  ulmix::Color Background;
  ulmix::Color Disabled;
  ulmix::Color Primary;
  ulmix::Color PrimaryDark;
  ulmix::Color PrimaryHighlight;
  ulmix::Color PrimaryLight;
  ulmix::Color Secondary;
  ulmix::Color SecondaryDark;
  ulmix::Color SecondaryHighlight;
  ulmix::Color SecondaryLight;
  ulmix::Color ShadedBackground;
  ulmix::Color Text;
  ulmix::Color TextNegative;
  ulmix::Color TextOnDisabled;
  ulmix::Color TextOnPrimary;
  ulmix::Color TextOnSecondary;
  ulmix::Color TextPositive;

  friend bool operator==(const Palette&, const Palette&) = default;
};

// The look of one run, shared by reference: controls ask it for sizes, font names and
// colours instead of carrying their own.
struct Style {
  ui::Dimensions Dimensions;
  FontNames Fonts;
  ui::Palette Palette;
};

// The library's default colours.
Palette DefaultPalette();
// Margin 8, outline 2, scroll bar 16, text padding 8.
ui::Dimensions DefaultDimensions();
// Both names "default".
FontNames DefaultFontNames();
// A new style of the three defaults above; each call gives an independent copy.
Style DefaultStyle();

}  // namespace ulmix::ui
