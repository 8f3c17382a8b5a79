/*
 * Checks step counting with a clock moved by hand, so every expected count is exact. All tests use
 * 20 ms steps and cover remainders, pauses and repeated starts.
 */
#include "ulmix/animation.h"

#include <gtest/gtest.h>

namespace ulmix {
namespace {

using std::chrono::milliseconds;
using Delta = Animation::Delta;

class AnimationTest : public testing::Test {
 protected:
  // Must be declared before the animation, which keeps a pointer to it.
  ManualClock clock;
  Animation animation{milliseconds(20), clock};
};

TEST_F(AnimationTest, KeepsTheRemainderForTheNextCall) {
  animation.Start();
  clock.Advance(milliseconds(50));
  EXPECT_EQ(animation.AnimateDelta(), (Delta{milliseconds(40), 2}));
  clock.Advance(milliseconds(15));
  // 65 ms elapsed less 40 counted leaves 25: one step, with 5 ms kept.
  EXPECT_EQ(animation.AnimateDelta(), (Delta{milliseconds(20), 1}));
  EXPECT_EQ(animation.AnimateDelta(), (Delta{}));
  clock.Advance(milliseconds(15));
  EXPECT_EQ(animation.AnimateDelta(), (Delta{milliseconds(20), 1}));
}

TEST_F(AnimationTest, CountsNothingUntilStartedOrWhilePaused) {
  clock.Advance(milliseconds(100));
  EXPECT_EQ(animation.AnimateDelta(), (Delta{}));
  animation.Start();
  clock.Advance(milliseconds(30));
  animation.Pause();
  EXPECT_FALSE(animation.Active());
  EXPECT_EQ(animation.AnimateDelta(), (Delta{}));
}

TEST_F(AnimationTest, StartingARunningClockChangesNothing) {
  animation.Start();
  clock.Advance(milliseconds(30));
  animation.Start();
  clock.Advance(milliseconds(10));
  // Had the second Start reset the origin, only 10 ms would have passed and no step counted.
  EXPECT_EQ(animation.AnimateDelta(), (Delta{milliseconds(40), 2}));
}

TEST_F(AnimationTest, RestartingAfterAPauseCountsFromTheRestart) {
  animation.Start();
  clock.Advance(milliseconds(30));
  animation.Pause();
  clock.Advance(milliseconds(100));
  animation.Start();
  clock.Advance(milliseconds(25));
  // The 30 ms before the pause are dropped too, not just the pause.
  EXPECT_EQ(animation.AnimateDelta(), (Delta{milliseconds(20), 1}));
}

}  // namespace
}  // namespace ulmix
