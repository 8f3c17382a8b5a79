// The game's log lines collected for the length of a test instead of reaching standard error.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ulmix/log.h"

namespace hexaloo_testing {

class LogCapture {
 public:
  LogCapture() {
    previous_ = ulmix::SetLogSink([this](std::string_view line) { Lines.emplace_back(line); });
  }
  ~LogCapture() { ulmix::SetLogSink(std::move(previous_)); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> Lines;

 private:
  ulmix::LogSink previous_;
};

}  // namespace hexaloo_testing
