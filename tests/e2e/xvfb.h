#pragma once

#include <memory>
#include <string>

#include "tests/e2e/process.h"
#include "ulmix/error.h"

namespace e2e {

// A private X server for one test: Xvfb picks a free display itself (-displayfd), so
// tests can run in parallel. The server is stopped when the session is destroyed.
class XvfbSession {
 public:
  // Starts Xvfb with one screen of the given size and depth 24.
  static ulmix::Result<std::unique_ptr<XvfbSession>> Start(int width = 1280, int height = 1024);

  ~XvfbSession();

  // The display name, e.g. ":7".
  const std::string& Display() const { return display_; }

  // An environment for programs that should talk to this server.
  Environment Env() const;

 private:
  XvfbSession(Process server, std::string display)
      : server_(std::move(server)), display_(std::move(display)) {}

  Process server_;
  std::string display_;
};

}  // namespace e2e
