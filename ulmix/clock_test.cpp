/*
 * Drives a PausableClock from a hand-moved source through runs, pauses and repeated calls,
 * comparing the time it shows with the time since the start.
 */
#include "ulmix/clock.h"

#include <gtest/gtest.h>

#include <chrono>

namespace ulmix {
namespace {

using namespace std::chrono_literals;

TEST(PausableClock, StandsStillWhilePausedAndLeavesThePausedTimeOut) {
  ManualClock source;
  PausableClock clock(source);
  const Clock::TimePoint start = clock.Now();
  EXPECT_EQ(start, source.Now());

  struct Step {
    const char* What;
    void (PausableClock::*Action)();
    Clock::Duration Passing;
    Clock::Duration Shown;  // what the clock shows since start after the step
  };
  // The steps share one clock, so their order matters. It stops at 300 ms, 6 s pass over two
  // steps, and Resume leaves those out, so 200 ms more show as 500 ms.
  const Step steps[] = {
      {"runs with its source", nullptr, 300ms, 300ms},
      {"paused, it stands still", &PausableClock::Pause, 5s, 300ms},
      {"pausing again changes nothing", &PausableClock::Pause, 1s, 300ms},
      {"resumed, it goes on from where it stopped", &PausableClock::Resume, 200ms, 500ms},
      {"resuming again skips nothing", &PausableClock::Resume, 100ms, 600ms},
      {"a second pause", &PausableClock::Pause, 2s, 600ms},
      {"and its resume", &PausableClock::Resume, 50ms, 650ms},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.What);
    // The action comes before the time passes, so Passing elapses in the state it sets.
    if (step.Action != nullptr) (clock.*step.Action)();
    source.Advance(step.Passing);
    EXPECT_EQ(clock.Now() - start, step.Shown);
  }
  EXPECT_FALSE(clock.Paused());
}

}  // namespace
}  // namespace ulmix
