#pragma once

#include <optional>
#include <string>

#include "ulmix/image.h"

namespace e2e {

// The pixels of a rectangle of the screen, read with Xlib straight from the X server: a
// few milliseconds where a screenshot through ImageMagick takes a good part of a second
// on a busy machine. None when the display cannot be opened or the rectangle is not on
// the screen. (Kept apart from the rest of the harness for Xlib's macros.)
std::optional<ulmix::Image> GrabScreenArea(const std::string& display, int x, int y, int width,
                                           int height);

}  // namespace e2e
