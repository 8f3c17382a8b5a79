#pragma once

#include <string>

#include "tests/e2e/process.h"

namespace e2e {

// An X server of the test's own that programs show their windows on: Xvfb, or the
// XWayland of a Wayland compositor. It stops when it is destroyed.
class XServer {
 public:
  virtual ~XServer() = default;

  // The display name, e.g. ":7".
  virtual const std::string& Display() const = 0;

  // An environment for programs that should talk to this server, as a desktop session of
  // its kind gives them.
  virtual Environment Env() const = 0;
};

}  // namespace e2e
