#pragma once

#include <memory>
#include <string>

#include "tests/e2e/process.h"
#include "tests/e2e/x_server.h"
#include "ulmix/error.h"

namespace e2e {

// A private X server for one test: Xvfb picks a free display itself (-displayfd), so
// tests can run in parallel. The server is stopped when the session is destroyed.
class XvfbSession final : public XServer {
 public:
  // Starts Xvfb with one screen of the given size and depth 24.
  static ulmix::Result<std::unique_ptr<XvfbSession>> Start(int width = 1280, int height = 1024);

  ~XvfbSession() override;

  const std::string& Display() const override { return display_; }
  // An X desktop's: DISPLAY, no Wayland display.
  Environment Env() const override;

  // Kills the server outright (SIGKILL), as a crash would end it, and waits for it.
  void Kill();

 private:
  XvfbSession(Process server, std::string display)
      : server_(std::move(server)), display_(std::move(display)) {}

  Process server_;
  std::string display_;
};

}  // namespace e2e
