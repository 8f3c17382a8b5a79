/*
 * Tests the frame clocks on a manual clock, so time passes only when a test moves it. The sets
 * made here have 20 frames of 50 ms, a cycle of 1000 ms. The tests cover catching up, wrapping,
 * stopping at the end, rewinding by the user, and random starts repeated from a known seed.
 */
#include "game/animations.h"

#include <gtest/gtest.h>

#include "game/random.h"

namespace game {
namespace {

using std::chrono::milliseconds;

class AnimationsTest : public testing::Test {
 protected:
  // The set keeps the addresses of the fixture's clock and random source, so it must not outlive
  // the fixture.
  Animations Clocks(Loop loop, bool randomStart = false) {
    return Animations(milliseconds(50), 20, loop, randomStart ? &random_ : nullptr, clock_);
  }

  ulmix::ManualClock clock_;
  RandomSource random_;
};

TEST_F(AnimationsTest, CatchesUpIntervalByIntervalAndWraps) {
  struct Case {
    milliseconds After;
    int Frame;
  };
  // A frame gives way only once it is older than 50 ms, hence 0 at 50 ms and 1 at 51 ms. At 1020
  // ms the clock has made 20 steps and wrapped to 0, at 1070 ms 21 steps, and at 2049 ms 40, which
  // is two full turns.
  const Case cases[] = {
      {milliseconds(0), 0},    {milliseconds(50), 0},   {milliseconds(51), 1},
      {milliseconds(1020), 0}, {milliseconds(1070), 1}, {milliseconds(2049), 0},
  };
  auto start = clock_.Now();
  for (const Case& c : cases) {
    clock_.Set(start);
    Animations set = Clocks(Loop::Forever);
    ASSERT_EQ(set.Frame({3, 4}), 0);
    clock_.Advance(c.After);
    set.Update();
    EXPECT_EQ(set.Frame({3, 4}), c.Frame) << c.After.count() << " ms";
  }
}

TEST_F(AnimationsTest, ScheduleDoesNotDriftWithTheMomentOfUpdate) {
  Animations set = Clocks(Loop::Forever);
  set.Frame({0, 0});
  auto start = clock_.Now();
  // Updates at odd moments: frame k shows from just after k * 50 ms, whenever it is
  // looked at.
  for (int ms : {70, 130, 149, 151, 260}) {
    clock_.Set(start + milliseconds(ms));
    set.Update();
    // Subtracting 1 reflects the strict comparison: 149 ms gives 148 / 50 = 2 and 151 ms gives 150
    // / 50 = 3.
    EXPECT_EQ(set.Frame({0, 0}), (ms - 1) / 50) << ms << " ms";
  }
}

TEST_F(AnimationsTest, RunningOnceAClockStopsAtTheEndWhileOthersGoOn) {
  Animations once = Clocks(Loop::Once);
  once.Frame({0, 0});
  clock_.Advance(milliseconds(1020));
  once.Update();
  // 1020 ms allow exactly 20 steps, and 20 is the finished state, one past the last frame.
  EXPECT_EQ(once.Frame({0, 0}), 20);
  // A clock made later keeps advancing while the first stays finished.
  once.Frame({1, 0});
  clock_.Advance(milliseconds(3980));
  once.Update();
  EXPECT_EQ(once.Frame({0, 0}), 20);
  // 3980 ms would be enough for 79 steps, but the clock stops at 20.
  EXPECT_EQ(once.Frame({1, 0}), 20);
  once.Frame({2, 0});
  clock_.Advance(milliseconds(120));
  once.Update();
  EXPECT_EQ(once.Frame({2, 0}), 2);
}

TEST_F(AnimationsTest, ReadingNeverAdvancesAndUsersMayRewind) {
  Animations set = Clocks(Loop::Once);
  set.Frame({0, 0});
  clock_.Advance(milliseconds(500));
  EXPECT_EQ(set.Frame({0, 0}), 0);
  set.Update();
  // Ten intervals have passed, but the tenth step needs more than 500 ms, so the frame is 9.
  EXPECT_EQ(set.Frame({0, 0}), 9);
  set.Values.at({0, 0}).Frame -= 4;
  EXPECT_EQ(set.Frame({0, 0}), 5);
  set.Values.erase({0, 0});
  // With the old clock erased, reading makes a new one that starts at the present moment.
  EXPECT_EQ(set.Frame({0, 0}), 0);
}

TEST_F(AnimationsTest, RandomStartFrameAndPhaseComeFromTheSetsSource) {
  random_.seed(7);
  // Drawn in the same order as in Animations::Frame, phase first; after the second seeding the set
  // must then receive the same two values.
  auto phase = RandomDuration(random_, milliseconds(50));
  auto frame = RandomInt(random_, 20);
  random_.seed(7);

  Animations set = Clocks(Loop::Forever, true);
  EXPECT_EQ(set.Frame({5, 5}), frame);
  const Animation& made = set.Values.at({5, 5});
  EXPECT_EQ(made.LastUpdate, clock_.Now() - phase);

  // The first advance comes at most one interval later.
  clock_.Advance(milliseconds(50));
  set.Update();
  // This relies on seed 7 giving a phase above zero: a clock that is exactly one interval old does
  // not advance.
  EXPECT_EQ(set.Frame({5, 5}), (frame + 1) % 20);
}

TEST_F(AnimationsTest, RandomStartsStayWithinTheCycle) {
  random_.seed(kGameSeed);
  Animations set = Clocks(Loop::Forever, true);
  for (int i = 0; i < 200; ++i) {
    int frame = set.Frame({i, 0});
    EXPECT_GE(frame, 0);
    EXPECT_LT(frame, 20);
    EXPECT_GT(set.Values.at({i, 0}).LastUpdate, clock_.Now() - milliseconds(50));
  }
}

}  // namespace
}  // namespace game
