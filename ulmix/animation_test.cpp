/*
 * Checks how an Animation with 20 ms steps turns passing time into whole steps across starts,
 * pauses and restarts, with a clock moved by hand so that the results are exact.
 */
#include "ulmix/animation.h"

#include <gtest/gtest.h>

namespace ulmix {
namespace {

using std::chrono::milliseconds;
using Delta = Animation::Delta;

class AnimationTest : public testing::Test {
 protected:
  // Must stay declared before animation_, which is constructed with it and keeps a pointer to it.
  ManualClock clock_;
  Animation animation_{milliseconds(20), clock_};
};

TEST_F(AnimationTest, KeepsTheRemainderForTheNextCall) {
  animation_.Start();
  clock_.Advance(milliseconds(50));
  // 50 ms hold two steps (40 ms) and leave 10 ms over.
  EXPECT_EQ(animation_.AnimateDelta(), (Delta{milliseconds(40), 2}));
  clock_.Advance(milliseconds(15));
  // The 10 ms kept plus 15 ms make 25 ms: one step, with 5 ms left.
  EXPECT_EQ(animation_.AnimateDelta(), (Delta{milliseconds(20), 1}));
  EXPECT_EQ(animation_.AnimateDelta(), (Delta{}));
  clock_.Advance(milliseconds(15));
  EXPECT_EQ(animation_.AnimateDelta(), (Delta{milliseconds(20), 1}));
}

TEST_F(AnimationTest, CountsNothingUntilStartedOrWhilePaused) {
  clock_.Advance(milliseconds(100));
  EXPECT_EQ(animation_.AnimateDelta(), (Delta{}));
  animation_.Start();
  clock_.Advance(milliseconds(30));
  animation_.Pause();
  EXPECT_FALSE(animation_.Active());
  EXPECT_EQ(animation_.AnimateDelta(), (Delta{}));
}

TEST_F(AnimationTest, StartingARunningClockChangesNothing) {
  animation_.Start();
  clock_.Advance(milliseconds(30));
  animation_.Start();
  clock_.Advance(milliseconds(10));
  // Had the second Start reset the clock, only 10 ms would count and no step would be complete.
  EXPECT_EQ(animation_.AnimateDelta(), (Delta{milliseconds(40), 2}));
}

TEST_F(AnimationTest, RestartingAfterAPauseCountsFromTheRestart) {
  animation_.Start();
  clock_.Advance(milliseconds(30));
  animation_.Pause();
  clock_.Advance(milliseconds(100));
  animation_.Start();
  clock_.Advance(milliseconds(25));
  EXPECT_EQ(animation_.AnimateDelta(), (Delta{milliseconds(20), 1}));
}

}  // namespace
}  // namespace ulmix
