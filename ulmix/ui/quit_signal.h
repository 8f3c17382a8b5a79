#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stop_token>

namespace ulmix::ui {

// A one-shot, thread-safe signal: raised once, never lowered. The loop thread reads it
// without blocking; the refresh ticker sleeps on it so that raising it wakes the ticker.
class QuitSignal {
 public:
  // Raises the signal; true when this call raised it, false when it was raised already.
  bool Raise();
  bool IsRaised() const;
  // Waits at most `timeout` for the signal, or until `stop` is requested; true when the
  // signal is raised.
  bool WaitFor(std::chrono::nanoseconds timeout, std::stop_token stop = {}) const;

 private:
  mutable std::mutex mutex_;
  mutable std::condition_variable_any raisedChanged_;
  bool raised_ = false;
};

}  // namespace ulmix::ui
