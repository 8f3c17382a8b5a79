#pragma once

#include <cstdint>
#include <optional>

#include "game/level.h"
#include "game/monster_schedule.h"
#include "game/sound_effects.h"

namespace app {

// What a level's sounds are decided by, taken before and after something happens.
struct LevelTally {
  std::int64_t StarsCollected = 0;
  std::int64_t Lives = 0;
  bool GameOver = false;
  bool Complete = false;

  static LevelTally Of(const game::Level& level);
};

// The sound of the gnome's step: refused, onto a star, onto a heart, into a monster, or
// plain.
game::SoundEffect StepSound(const LevelTally& before, const LevelTally& after, bool moved);

// The sound of a life that monsters took while they moved, if they took one.
std::optional<game::SoundEffect> CaughtSound(const game::MonsterMoves& moves);

// The sound of the level ending during the handling of one event, if it ended: a lost
// game wins over a completed level.
std::optional<game::SoundEffect> EndSound(const LevelTally& before, const LevelTally& after);

}  // namespace app
