#pragma once

#include <cstdint>

#include "ulmix/clock.h"

namespace ulmix {

// An interval clock: counts how many whole steps of Interval have passed.
class Animation {
 public:
  // Interval must not be zero.
  explicit Animation(Clock::Duration interval, const Clock& clock = SystemClock());

  struct Delta {
    Clock::Duration Elapsed{};
    std::int64_t Steps = 0;

    friend bool operator==(const Delta&, const Delta&) = default;
  };

  // Starting a running clock changes nothing.
  void Start();
  void Pause();
  bool Active() const { return active_; }
  // The whole steps passed since the last call (nothing while paused); the part of a step
  // left over is kept for the next call, so no time is lost.
  Delta AnimateDelta();

  Clock::Duration Interval;

 private:
  const Clock* clock_;
  bool active_ = false;
  Clock::TimePoint start_{};
  Clock::Duration lastUpdate_{};
};

}  // namespace ulmix
