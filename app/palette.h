#pragma once

#include "ulmix/ui/style.h"

namespace app {

// The game's colours. PrimaryHighlight, SecondaryHighlight, ShadedBackground and
// TextOnDisabled stay unset (no colour, all channels 0): no screen of the game draws
// with them.
ulmix::ui::Palette GamePalette();

// The library's default style with the game's colours.
ulmix::ui::Style GameStyle();

}  // namespace app
