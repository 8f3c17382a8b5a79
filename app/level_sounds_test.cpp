/*
 * Checks the choice of sounds on tallies written out by hand, without building a level; most cases
 * start from the same state of play, 2 stars and 3 lives.
 */
#include "app/level_sounds.h"

#include <gtest/gtest.h>

#include <optional>

namespace app {
namespace {

using game::SoundEffect;

// Stars collected, lives, game over, complete.
constexpr LevelTally kPlaying{2, 3, false, false};

TEST(LevelSoundsTest, AStepSoundsAsWhatItLandedOn) {
  struct Case {
    const char* What;
    LevelTally After;
    bool Moved;
    SoundEffect Sound;
  };
  // Each tally differs from kPlaying in one count at most, so the order of the checks in StepSound
  // is not covered here.
  const Case cases[] = {
      {"refused", kPlaying, false, SoundEffect::BlockedStep},
      {"plain", kPlaying, true, SoundEffect::Step},
      {"a star", {3, 3, false, false}, true, SoundEffect::Star},
      {"a heart", {2, 4, false, false}, true, SoundEffect::Heart},
      {"a monster", {2, 2, false, false}, true, SoundEffect::LifeLost},
  };
  for (const Case& c : cases) EXPECT_EQ(StepSound(kPlaying, c.After, c.Moved), c.Sound) << c.What;
}

TEST(LevelSoundsTest, OnlyALostLifeSoundsWhenMonstersMove) {
  // Only whether Caught is empty matters, not the position in it; an arrival alone stays silent.
  EXPECT_EQ(CaughtSound({.Caught = {{5, 6}}, .Arrived = {}}), SoundEffect::LifeLost);
  EXPECT_EQ(CaughtSound({.Caught = {}, .Arrived = {{5, 6}}}), std::nullopt);
}

TEST(LevelSoundsTest, TheLevelsEndSoundsOnceAndALostGameWins) {
  struct Case {
    const char* What;
    LevelTally Before;
    LevelTally After;
    std::optional<SoundEffect> Sound;
  };
  // The last two cases pass equal tallies: a flag already set before the event gives no second
  // sound. With {3, 0, true, true} both flags rise at once, and the lost game is tested first.
  const Case cases[] = {
      {"still playing", kPlaying, kPlaying, std::nullopt},
      {"the last star", kPlaying, {3, 3, false, true}, SoundEffect::LevelCompleted},
      {"the last life", kPlaying, {2, 0, true, false}, SoundEffect::GameOver},
      {"the last star and the last life at once",
       kPlaying,
       {3, 0, true, true},
       SoundEffect::GameOver},
      {"already complete", {3, 3, false, true}, {3, 3, false, true}, std::nullopt},
      {"already over", {2, 0, true, false}, {2, 0, true, false}, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(EndSound(c.Before, c.After), c.Sound) << c.What;
}

}  // namespace
}  // namespace app
