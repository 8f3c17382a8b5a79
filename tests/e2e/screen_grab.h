#pragma once

#include <string>

#include "ulmix/error.h"
#include "ulmix/image.h"

namespace e2e {

// Screenshots read with Xlib straight from the X server (XGetImage on the root window, or
// on one window, which XWayland offers where it has no pixels for its root), over a
// connection opened for the shot: about a millisecond where forking a screenshot program
// takes a good part of a second on a busy machine. The screen must have a TrueColor visual
// (Xvfb's depth 24 has one), a window a TrueColor or DirectColor one; each channel is read
// through the visual's mask, and every pixel is opaque. (Kept apart from the rest of the
// harness for Xlib's macros.)

// The whole screen.
ulmix::Result<ulmix::Image> GrabScreen(const std::string& display);

// A rectangle of the screen; an error when it does not lie wholly on the screen.
ulmix::Result<ulmix::Image> GrabScreenArea(const std::string& display, int x, int y, int width,
                                           int height);

// The window's own pixels; an error when it is gone or does not lie wholly on the screen.
ulmix::Result<ulmix::Image> GrabWindow(const std::string& display, unsigned long window);

}  // namespace e2e
