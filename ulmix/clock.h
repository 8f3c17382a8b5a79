#pragma once

#include <chrono>

namespace ulmix {

// Everything that reads "now" asks a Clock, so that tests can move time by hand.
class Clock {
 public:
  using TimePoint = std::chrono::steady_clock::time_point;
  using Duration = std::chrono::nanoseconds;

  virtual ~Clock() = default;
  virtual TimePoint Now() const = 0;
};

// The monotonic clock of the process; the default for every time-driven object.
const Clock& SystemClock();

// A clock that stands still until a test advances it.
class ManualClock final : public Clock {
 public:
  TimePoint Now() const override { return now_; }
  void Advance(Duration d) { now_ += d; }
  void Set(TimePoint t) { now_ = t; }

 private:
  TimePoint now_{std::chrono::hours(1)};
};

}  // namespace ulmix
