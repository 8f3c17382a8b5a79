#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

#include "tests/e2e/x_server.h"
#include "ulmix/error.h"
#include "ulmix/image.h"

namespace e2e {

// A window's top-left corner on the screen and its size, in pixels.
struct WindowGeometry {
  int X = 0, Y = 0, Width = 0, Height = 0;
};

// Drives windows on an X server the way a player would, through xdotool, and reads them
// back through Xlib.
class Desktop {
 public:
  explicit Desktop(const XServer& session) : session_(session) {}

  // Waits (up to the timeout) for a visible window of the process whose name matches
  // exactly and returns its id.
  ulmix::Result<std::string> FindWindow(const std::string& name, pid_t owner,
                                        std::chrono::milliseconds timeout) const;
  ulmix::Result<std::string> WindowName(const std::string& window) const;
  ulmix::Result<WindowGeometry> Geometry(const std::string& window) const;
  ulmix::Status Move(const std::string& window, int x, int y) const;
  // Gives the window the keyboard focus and types the keys (xdotool key names).
  ulmix::Status Keys(const std::string& window, const std::string& keys) const;
  // Sends the window the keys' events (XSendEvent), where no keyboard can type them.
  ulmix::Status SendKeys(const std::string& window, const std::string& keys) const;
  // What the window's close button does: asks it to close (WM_DELETE_WINDOW).
  ulmix::Status Close(const std::string& window) const;
  // The window's class, which desktops match against a menu entry's StartupWMClass.
  ulmix::Result<std::string> WindowClass(const std::string& window) const;
  // The window's icon, as the desktop shows it in task lists.
  ulmix::Result<ulmix::Image> WindowIcon(const std::string& window) const;
  // A screenshot of the whole screen.
  ulmix::Result<ulmix::Image> Screenshot() const;
  // The pixels of the window alone, wherever it stands; it must lie wholly on the screen.
  ulmix::Result<ulmix::Image> WindowShot(const std::string& window) const;
  // The pixels of a rectangle of the screen, read at once from the X server.
  ulmix::Result<ulmix::Image> ScreenArea(int x, int y, int width, int height) const;
  // Runs xdotool against the session with the arguments: what it printed, trimmed, or an
  // error when it failed.
  ulmix::Result<std::string> Xdotool(std::vector<std::string> args) const;
  // Screenshots until the pixel at (x, y) has the colour, for a program that has mapped
  // its window but not yet presented a frame; the error tells the colour last seen.
  ulmix::Result<ulmix::Image> WaitForColor(int x, int y, ulmix::Color color,
                                           std::chrono::milliseconds timeout) const;

 private:
  // xdotool key with the options before the key names.
  ulmix::Status Type(std::vector<std::string> options, const std::string& keys) const;

  const XServer& session_;
};

}  // namespace e2e
