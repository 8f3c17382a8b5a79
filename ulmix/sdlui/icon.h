#pragma once

#include "ulmix/image.h"

namespace ulmix::sdlui {

// X11 hands the icon to the server in one request, which a picture of a few megapixels
// overflows: the server then ends the game (BadLength). Desktops show icons at 256 pixels
// at most, so a larger picture (a player's own sprite) is made that small first.
inline constexpr int kMaxIconSide = 256;

// The picture the window's icon shows: the image itself when neither side is longer than
// kMaxIconSide, else the image resampled so that its longer side is kMaxIconSide.
Image FitIcon(Image image);

}  // namespace ulmix::sdlui
