#pragma once

// Only for the harness's Xlib files: Xlib's macros (Status, None, ...) clash with ordinary
// names elsewhere.
#include <X11/Xlib.h>

#include <memory>
#include <string>

namespace e2e {

struct XDisplayCloser {
  void operator()(Display* display) const { XCloseDisplay(display); }
};

// A connection to an X server, closed with its owner; null when the display cannot be
// opened.
using XConnection = std::unique_ptr<Display, XDisplayCloser>;

// Xlib's own handler ends the process at the first error (a window gone between two
// requests, an image of a window that is not wholly on the screen); the harness's requests
// tell their failures by their results instead.
inline int IgnoreXError(Display*, XErrorEvent*) {
  return 0;
}

inline XConnection OpenXConnection(const std::string& display) {
  XSetErrorHandler(&IgnoreXError);
  return XConnection(XOpenDisplay(display.c_str()));
}

}  // namespace e2e
