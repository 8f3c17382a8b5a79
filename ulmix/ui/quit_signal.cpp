/*
 * Guards a single flag with a mutex and wakes all waiters when it first turns true.
 */
#include "ulmix/ui/quit_signal.h"

#include <utility>

namespace ulmix::ui {

bool QuitSignal::Raise() {
  {
    std::lock_guard lock(mutex_);
    if (raised_) {
      return false;
    }
    raised_ = true;
  }
  // Notifies after the lock is released, so woken waiters need not block on this thread.
  raisedChanged_.notify_all();
  return true;
}

bool QuitSignal::IsRaised() const {
  std::lock_guard lock(mutex_);
  return raised_;
}

bool QuitSignal::WaitFor(std::chrono::nanoseconds timeout, std::stop_token stop) const {
  std::unique_lock lock(mutex_);
  return raisedChanged_.wait_for(lock, std::move(stop), timeout, [this] { return raised_; });
}

}  // namespace ulmix::ui
