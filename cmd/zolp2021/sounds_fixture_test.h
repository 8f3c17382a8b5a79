#pragma once

#include <vector>

#include "cmd/zolp2021/sound_board.h"
#include "ulmix/ui/testing/recording_audio.h"
#include "zolp2021/sound_effects.h"

namespace app {

// The effects of `board` that `audio` was asked to play, in order; a clip of no effect
// shows as none at all.
inline std::vector<zolp2021::SoundEffect> playedEffects(
    const soundBoard& board, const ulmix::ui::testing::RecordingAudio& audio) {
  std::vector<zolp2021::SoundEffect> played;
  for (std::size_t clip : audio.Plays()) {
    for (zolp2021::SoundEffect effect : zolp2021::kSoundEffects) {
      if (board.Clip(effect) == clip) played.push_back(effect);
    }
  }
  return played;
}

}  // namespace app
