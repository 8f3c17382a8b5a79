/*
 * Turns clock readings into whole steps, remembering how much of the time since the last start is
 * already counted.
 */
#include "ulmix/animation.h"

namespace ulmix {

Animation::Animation(Clock::Duration interval, const Clock& clock)
    : Interval(interval), clock_(&clock) {}

void Animation::Start() {
  if (active_) return;
  active_ = true;
  start_ = clock_->Now();
  lastUpdate_ = Clock::Duration::zero();
}

void Animation::Pause() {
  active_ = false;
}

Animation::Delta Animation::AnimateDelta() {
  if (!active_) return {};
  Clock::Duration elapsed = clock_->Now() - start_;
  std::int64_t steps = (elapsed - lastUpdate_) / Interval;
  Clock::Duration counted = steps * Interval;
  // With 20 ms steps and 50 ms elapsed, this adds 40 ms, not 50.
  lastUpdate_ += counted;
  return {counted, steps};
}

}  // namespace ulmix
