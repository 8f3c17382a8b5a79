#pragma once

#include <optional>
#include <string>

#include "ulmix/image.h"

namespace e2e {

// What a window tells the desktop about itself, read with Xlib. Kept apart from the rest
// of the harness because Xlib's macros (Status, None...) clash with ordinary names. Each
// is none when the display cannot be opened or the window does not say.

// The class in the window's WM_CLASS (its second string), which desktops match against a
// menu entry's StartupWMClass.
std::optional<std::string> ReadWindowClass(const std::string& display, unsigned long window);

// The first picture in the window's _NET_WM_ICON, as straight-alpha RGBA.
std::optional<ulmix::Image> ReadWindowIcon(const std::string& display, unsigned long window);

// Whether a window manager runs on the display: one announces itself with a window named
// in the root's _NET_SUPPORTING_WM_CHECK.
bool AnnouncesWindowManager(const std::string& display);

}  // namespace e2e
