#pragma once

#include <memory>
#include <string>

#include "tests/e2e/process.h"
#include "tests/e2e/x_server.h"
#include "ulmix/error.h"
#include "ulmix/files.h"

namespace e2e {

// A Wayland desktop for one test: weston on its headless back end with XWayland, in a
// runtime folder of its own. Programs get what a Wayland session gives them: the Wayland
// display, and XWayland's X display, which weston starts when the first X program
// connects. SDL 2.26 shows its windows there, through XWayland, unless told otherwise.
// Weston draws nothing; the windows' pixels are read from XWayland, window by window
// (XWayland has none for its root window). The compositor is stopped when the session is
// destroyed, and it stops the XWayland it started.
class WestonSession final : public XServer {
 public:
  // Starts weston with one output of the given size and waits until it serves an X display.
  static ulmix::Result<std::unique_ptr<WestonSession>> Start(int width, int height);

  ~WestonSession() override;

  const std::string& Display() const override { return display_; }

  // Whether weston's window manager has made the X window (by its id) a window of the
  // desktop shell, as its log tells. The compositor shows it at its place from then on,
  // but tells the X server where it stands only with the next frame the window draws.
  bool Shows(unsigned long window) const;

  // A Wayland desktop's: WAYLAND_DISPLAY, XDG_RUNTIME_DIR and DISPLAY.
  Environment Env() const override;

 private:
  WestonSession(ulmix::Dir runtime, Process compositor, std::string display)
      : runtime_(std::move(runtime)),
        compositor_(std::move(compositor)),
        display_(std::move(display)) {}

  // XDG_RUNTIME_DIR: the Wayland socket and weston's log.
  ulmix::Dir runtime_;
  Process compositor_;
  std::string display_;
};

}  // namespace e2e
