/*
 * Opens a connection for each reading, translates the window's corner to root coordinates, then
 * climbs from parent to parent to find the frame.
 */
#include "tests/e2e/window_placement.h"

#include "tests/e2e/x_connection.h"

namespace e2e {
namespace {

// The window's parent; none when it cannot be asked.
std::optional<Window> ParentOf(Display* x, Window window) {
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (XQueryTree(x, window, &root, &parent, &children, &count) == 0) return std::nullopt;
  if (children != nullptr) XFree(children);
  return parent;
}

}  // namespace

std::optional<Placement> ReadPlacement(const std::string& display, unsigned long window) {
  XConnection x = OpenXConnection(display);
  if (!x) return std::nullopt;
  const Window root = DefaultRootWindow(x.get());
  Placement p;
  Window child = 0;
  if (XTranslateCoordinates(x.get(), window, root, 0, 0, &p.X, &p.Y, &child) == 0) {
    return std::nullopt;
  }
  Window frame = window;
  // Stops at the ancestor whose parent is the root. An unframed window is already that one, so the
  // body never runs; if a parent cannot be asked, the last window reached counts as the frame.
  for (std::optional<Window> parent = ParentOf(x.get(), frame); parent && *parent != root;
       parent = ParentOf(x.get(), frame)) {
    frame = *parent;
  }
  XWindowAttributes attributes;
  if (XGetWindowAttributes(x.get(), frame, &attributes) == 0) return std::nullopt;
  // These are relative to the parent, here the root, hence screen coordinates.
  p.FrameX = attributes.x;
  p.FrameY = attributes.y;
  p.FrameWidth = attributes.width;
  p.FrameHeight = attributes.height;
  return p;
}

}  // namespace e2e
