#pragma once

#include <cstdint>
#include <optional>

#include "zolp2021/level.h"
#include "zolp2021/sound_effects.h"

namespace app {

// What a level's sounds are decided by, taken before and after something happens.
struct levelTally {
  std::int64_t StarsCollected = 0;
  std::int64_t Lives = 0;
  bool GameOver = false;
  bool Complete = false;

  static levelTally Of(const zolp2021::Level& level);
};

// The sound of the gnome's step: refused, onto a star, onto a heart, into a monster, or
// plain.
zolp2021::SoundEffect stepSound(const levelTally& before, const levelTally& after, bool moved);

// The sound of a life that monsters took while they moved, if they took one.
std::optional<zolp2021::SoundEffect> caughtSound(const levelTally& before, const levelTally& after);

// The sound of the level ending during the handling of one event, if it ended: a lost
// game wins over a completed level.
std::optional<zolp2021::SoundEffect> endSound(const levelTally& before, const levelTally& after);

}  // namespace app
