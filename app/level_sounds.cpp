/*
 * Turns a change in the level into one sound by comparing plain snapshots, so the first tally has
 * to be taken before the level is changed.
 */
#include "app/level_sounds.h"

namespace app {

using game::SoundEffect;

LevelTally LevelTally::Of(const game::Level& level) {
  // With no stars to collect, 0 == 0 makes the level complete from the start.
  return {level.StarsCollected, level.Lives, level.GameOver, level.StarsCollected == level.Stars};
}

SoundEffect StepSound(const LevelTally& before, const LevelTally& after, bool moved) {
  if (!moved) return SoundEffect::BlockedStep;
  // The first difference decides: a step gaining a star and losing a life sounds as the star.
  if (after.StarsCollected > before.StarsCollected) return SoundEffect::Star;
  if (after.Lives > before.Lives) return SoundEffect::Heart;
  if (after.Lives < before.Lives) return SoundEffect::LifeLost;
  return SoundEffect::Step;
}

std::optional<SoundEffect> CaughtSound(const game::MonsterMoves& moves) {
  if (!moves.Caught.empty()) return SoundEffect::LifeLost;
  return std::nullopt;
}

std::optional<SoundEffect> EndSound(const LevelTally& before, const LevelTally& after) {
  if (after.GameOver && !before.GameOver) return SoundEffect::GameOver;
  if (after.Complete && !before.Complete) return SoundEffect::LevelCompleted;
  return std::nullopt;
}

}  // namespace app
