#pragma once

#include <chrono>
#include <optional>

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

// A clock that stands still while paused and, resumed, goes on from the moment it stopped:
// the paused time never shows, so nothing that reads it catches up on it.
class PausableClock final : public Clock {
 public:
  explicit PausableClock(const Clock& source) : source_(&source) {}

  TimePoint Now() const override;
  // Pausing a paused clock, or resuming a running one, changes nothing.
  void Pause();
  void Resume();
  bool Paused() const { return pausedAt_.has_value(); }

 private:
  const Clock* source_;
  // The time spent paused before the current pause, left out of Now.
  Duration skipped_{0};
  std::optional<TimePoint> pausedAt_;
};

}  // namespace ulmix
