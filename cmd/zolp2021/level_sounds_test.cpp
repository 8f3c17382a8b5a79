/*
 * Checks which sound follows from two tallies of a level, one taken before and one after an event.
 * Most cases start from the same tally in play and change just the fields that should decide the
 * sound.
 */
#include "cmd/zolp2021/level_sounds.h"

#include <gtest/gtest.h>

#include <optional>

namespace app {
namespace {

using zolp2021::SoundEffect;

// Stars collected, lives, game over, complete.
constexpr levelTally playing{2, 3, false, false};

TEST(LevelSoundsTest, AStepSoundsAsWhatItLandedOn) {
  struct Case {
    const char* what;
    levelTally after;
    bool moved;
    SoundEffect sound;
  };
  // The first two cases have the same tallies and differ only in whether the gnome moved. In the
  // others one count changes by one, such as lives from 3 to 4 for a heart.
  const Case cases[] = {
      {"refused", playing, false, SoundEffect::BlockedStep},
      {"plain", playing, true, SoundEffect::Step},
      {"a star", {3, 3, false, false}, true, SoundEffect::Star},
      {"a heart", {2, 4, false, false}, true, SoundEffect::Heart},
      {"a monster", {2, 2, false, false}, true, SoundEffect::LifeLost},
  };
  for (const Case& c : cases) EXPECT_EQ(stepSound(playing, c.after, c.moved), c.sound) << c.what;
}

TEST(LevelSoundsTest, OnlyALostLifeSoundsWhenMonstersMove) {
  EXPECT_EQ(caughtSound(playing, {2, 2, false, false}), SoundEffect::LifeLost);
  EXPECT_EQ(caughtSound(playing, playing), std::nullopt);
}

TEST(LevelSoundsTest, TheLevelsEndSoundsOnceAndALostGameWins) {
  struct Case {
    const char* what;
    levelTally before;
    levelTally after;
    std::optional<SoundEffect> sound;
  };
  // The last two cases hold an ended level before and after: the sound belongs to the change, so
  // it is not repeated by later events.
  const Case cases[] = {
      {"still playing", playing, playing, std::nullopt},
      {"the last star", playing, {3, 3, false, true}, SoundEffect::LevelCompleted},
      {"the last life", playing, {2, 0, true, false}, SoundEffect::GameOver},
      {"the last star and the last life at once",
       playing,
       {3, 0, true, true},
       SoundEffect::GameOver},
      {"already complete", {3, 3, false, true}, {3, 3, false, true}, std::nullopt},
      {"already over", {2, 0, true, false}, {2, 0, true, false}, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(endSound(c.before, c.after), c.sound) << c.what;
}

}  // namespace
}  // namespace app
