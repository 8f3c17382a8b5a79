#pragma once

#include <optional>
#include <string>

namespace e2e {

// Where a window stands on the screen, read with Xlib (xdotool counts a reparenting window
// manager's frame twice): the window's own top-left corner, and the frame a window manager
// put around it, the window's ancestor that is a child of the root (the window itself
// where nothing frames it).
struct Placement {
  int X = 0, Y = 0;
  int FrameX = 0, FrameY = 0, FrameWidth = 0, FrameHeight = 0;
  // Whether a frame stands around the window.
  bool Framed() const { return FrameX != X || FrameY != Y; }
};

// None when the display cannot be opened or the window is gone.
std::optional<Placement> ReadPlacement(const std::string& display, unsigned long window);

}  // namespace e2e
