/*
 * Supplies the process-wide monotonic clock and the pausing clock's arithmetic: source time,
 * frozen during a pause, less all finished pauses.
 */
#include "ulmix/clock.h"

namespace ulmix {
namespace {

class SteadyClock final : public Clock {
 public:
  TimePoint Now() const override { return std::chrono::steady_clock::now(); }
};

}  // namespace

Clock::TimePoint PausableClock::Now() const {
  return pausedAt_.value_or(source_->Now()) - skipped_;
}

void PausableClock::Pause() {
  // A repeated pause must keep the first moment, or Now would jump forward.
  if (!pausedAt_) pausedAt_ = source_->Now();
}

void PausableClock::Resume() {
  if (!pausedAt_) return;
  skipped_ += source_->Now() - *pausedAt_;
  pausedAt_.reset();
}

const Clock& SystemClock() {
  static const SteadyClock kClock;
  return kClock;
}

}  // namespace ulmix
