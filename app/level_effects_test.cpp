/*
 * Checks the timed effects of a level as pure functions of an event's moment and a later one, so
 * no test waits or needs a running clock. Each effect is probed just before, during and at the end
 * of its span, since the end itself already counts as over. The last test drives Prune through
 * rising times on one shared object.
 */
#include "app/level_effects.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

namespace app {
namespace {

using namespace std::chrono_literals;

const Moment kAt{std::chrono::hours(2)};

TEST(LevelEffectsTest, ARefusedGnomeLeansOutAndBackWithinTheNudge) {
  const Refusal refusal{game::kDirectionUpRight, kAt};
  // At 25 ms a sixth of the nudge has passed, and sin(pi / 6) is 0.5.
  const struct {
    std::chrono::milliseconds After;
    float Share;
  } cases[] = {{-10ms, 0}, {0ms, 0}, {25ms, 0.5f}, {75ms, 1}, {125ms, 0.5f}, {150ms, 0}, {1s, 0}};
  for (const auto& c : cases) {
    EXPECT_NEAR(NudgeShare(refusal, kAt + c.After), c.Share, 1e-3) << c.After.count();
  }
}

TEST(LevelEffectsTest, PointsRiseWholeForHalfTheirWayThenFadeInEightSteps) {
  const Gain gain{{3, 4}, 25, kAt};
  EXPECT_FALSE(GainAt(gain, kAt - 1ms));
  // At 450 ms, 0.5625 has passed, so 2 * 0.4375 = 0.875 is left: step 7 of 8, alpha 7 * 256 / 8 =
  // 224. Rounding up keeps the last step at 32 until the gain ends.
  const struct {
    std::chrono::milliseconds After;
    float Risen;
    int Alpha;
  } cases[] = {{0ms, 0, 255},         {200ms, 0.25f, 255}, {400ms, 0.5f, 255},
               {450ms, 0.5625f, 224}, {600ms, 0.75f, 128}, {750ms, 0.9375f, 32},
               {799ms, 0.99875f, 32}};
  // The comparison with the previous alpha needs the cases in order of time.
  int lastAlpha = 255;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.After.count());
    const std::optional<GainLook> look = GainAt(gain, kAt + c.After);
    ASSERT_TRUE(look);
    EXPECT_NEAR(look->Risen, c.Risen, 1e-3);
    EXPECT_EQ(look->Alpha, c.Alpha);
    EXPECT_LE(look->Alpha, lastAlpha) << "it never comes back";
    lastAlpha = look->Alpha;
  }
  EXPECT_FALSE(GainAt(gain, kAt + kGainTime));
}

TEST(LevelEffectsTest, ALostLifeBlinksInEighthsOfASecondForASecondHiddenFirst) {
  EXPECT_FALSE(BlinkedOff(std::nullopt, kAt));
  EXPECT_FALSE(BlinkedOff(kAt, kAt - 1ms));
  for (int phase = 0; phase < 8; ++phase) {
    SCOPED_TRACE(phase);
    const Moment start = kAt + phase * kBlinkPhase;
    EXPECT_EQ(BlinkedOff(kAt, start), phase % 2 == 0);
    // The phase's last millisecond: 124 / 125 still divides down to 0.
    EXPECT_EQ(BlinkedOff(kAt, start + kBlinkPhase - 1ms), phase % 2 == 0);
  }
  EXPECT_FALSE(BlinkedOff(kAt, kAt + kBlinkTime));
  EXPECT_FALSE(BlinkedOff(kAt, kAt + 10s));
}

TEST(LevelEffectsTest, PruningForgetsOnlyWhatHasEnded) {
  LevelEffects effects;
  effects.Refused = Refusal{game::kDirectionDownLeft, kAt};
  effects.Gains = {{{1, 1}, 25, kAt}, {{2, 2}, 10, kAt + 500ms}};
  effects.LifeLost = kAt + 100ms;
  effects.Prune(kAt + 149ms);
  EXPECT_TRUE(effects.Refused);
  effects.Prune(kAt + 150ms);
  EXPECT_FALSE(effects.Refused);
  // The first gain is exactly 800 ms old and goes; the second is 300 ms old and stays.
  effects.Prune(kAt + 800ms);
  ASSERT_EQ(effects.Gains.size(), 1u);
  EXPECT_EQ(effects.Gains[0].Points, 10);
  EXPECT_TRUE(effects.LifeLost);
  effects.Prune(kAt + 1100ms);
  EXPECT_FALSE(effects.LifeLost);
  EXPECT_EQ(effects.Gains.size(), 1u);
  effects.Prune(kAt + 1300ms);
  EXPECT_TRUE(effects.Gains.empty());
}

}  // namespace
}  // namespace app
