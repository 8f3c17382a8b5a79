#include "app/level_sounds.h"

namespace app {

using game::SoundEffect;

levelTally levelTally::Of(const game::Level& level) {
  return {level.StarsCollected, level.Lives, level.GameOver, level.StarsCollected == level.Stars};
}

SoundEffect stepSound(const levelTally& before, const levelTally& after, bool moved) {
  if (!moved) return SoundEffect::BlockedStep;
  if (after.StarsCollected > before.StarsCollected) return SoundEffect::Star;
  if (after.Lives > before.Lives) return SoundEffect::Heart;
  if (after.Lives < before.Lives) return SoundEffect::LifeLost;
  return SoundEffect::Step;
}

std::optional<SoundEffect> caughtSound(const levelTally& before, const levelTally& after) {
  if (after.Lives < before.Lives) return SoundEffect::LifeLost;
  return std::nullopt;
}

std::optional<SoundEffect> endSound(const levelTally& before, const levelTally& after) {
  if (after.GameOver && !before.GameOver) return SoundEffect::GameOver;
  if (after.Complete && !before.Complete) return SoundEffect::LevelCompleted;
  return std::nullopt;
}

}  // namespace app
