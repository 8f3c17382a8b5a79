#pragma once

#include <string>

namespace e2e {

// Sends the window the WM_DELETE_WINDOW request that a window manager's close button
// sends. Kept apart from the rest of the harness because Xlib's macros (Status, None...)
// clash with ordinary names. False when the display cannot be opened.
bool SendCloseRequest(const std::string& display, unsigned long window);

}  // namespace e2e
