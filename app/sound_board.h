#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "game/sound_effects.h"
#include "ulmix/ui/audio_output.h"

namespace app {

// The game's sound effects, synthesised once at the output's rate and kept there, played
// by name. A board made without an output, or for one that cannot be heard, plays nothing.
class SoundBoard {
 public:
  SoundBoard() = default;
  explicit SoundBoard(ulmix::ui::AudioOutput& output);

  void Play(game::SoundEffect effect) const;
  // The number the output keeps the effect's clip under; none when it keeps none.
  std::optional<std::size_t> Clip(game::SoundEffect effect) const;

 private:
  ulmix::ui::AudioOutput* output_ = nullptr;
  std::array<std::optional<std::size_t>, game::kSoundEffects.size()> clips_{};
};

}  // namespace app
