#pragma once

#include <vector>

#include "app/sound_board.h"
#include "game/sound_effects.h"
#include "ulmix/ui/testing/recording_audio.h"

namespace app {

// The effects of `board` that `audio` was asked to play, in order; a clip of no effect
// shows as none at all.
inline std::vector<game::SoundEffect> PlayedEffects(
    const SoundBoard& board, const ulmix::ui::testing::RecordingAudio& audio) {
  std::vector<game::SoundEffect> played;
  for (std::size_t clip : audio.Plays()) {
    for (game::SoundEffect effect : game::kSoundEffects) {
      if (board.Clip(effect) == clip) played.push_back(effect);
    }
  }
  return played;
}

}  // namespace app
