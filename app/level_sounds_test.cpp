#include "app/level_sounds.h"

#include <gtest/gtest.h>

#include <optional>

namespace app {
namespace {

using game::SoundEffect;

// Stars collected, lives, game over, complete.
constexpr levelTally kPlaying{2, 3, false, false};

TEST(LevelSoundsTest, AStepSoundsAsWhatItLandedOn) {
  struct Case {
    const char* what;
    levelTally after;
    bool moved;
    SoundEffect sound;
  };
  const Case cases[] = {
      {"refused", kPlaying, false, SoundEffect::BlockedStep},
      {"plain", kPlaying, true, SoundEffect::Step},
      {"a star", {3, 3, false, false}, true, SoundEffect::Star},
      {"a heart", {2, 4, false, false}, true, SoundEffect::Heart},
      {"a monster", {2, 2, false, false}, true, SoundEffect::LifeLost},
  };
  for (const Case& c : cases) EXPECT_EQ(stepSound(kPlaying, c.after, c.moved), c.sound) << c.what;
}

TEST(LevelSoundsTest, OnlyALostLifeSoundsWhenMonstersMove) {
  EXPECT_EQ(caughtSound(kPlaying, {2, 2, false, false}), SoundEffect::LifeLost);
  EXPECT_EQ(caughtSound(kPlaying, kPlaying), std::nullopt);
}

TEST(LevelSoundsTest, TheLevelsEndSoundsOnceAndALostGameWins) {
  struct Case {
    const char* what;
    levelTally before;
    levelTally after;
    std::optional<SoundEffect> sound;
  };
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
  for (const Case& c : cases) EXPECT_EQ(endSound(c.before, c.after), c.sound) << c.what;
}

}  // namespace
}  // namespace app
