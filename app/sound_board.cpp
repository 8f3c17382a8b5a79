/*
 * Synthesises each effect into a clip at construction and later plays it by the number kept for
 * it.
 */
#include "app/sound_board.h"

namespace app {
namespace {

std::size_t IndexOf(game::SoundEffect effect) {
  return static_cast<std::size_t>(effect);
}

}  // namespace

SoundBoard::SoundBoard(ulmix::ui::AudioOutput& output) : output_(&output) {
  const int rate = output.SampleRate();
  if (rate <= 0) return;
  for (game::SoundEffect effect : game::kSoundEffects) {
    clips_[IndexOf(effect)] = output.AddClip(game::SynthesiseEffect(effect, rate));
  }
}

void SoundBoard::Play(game::SoundEffect effect) const {
  // A clip exists only where the constructor has set output_, so a default board never follows its
  // null pointer.
  if (const auto clip = Clip(effect)) output_->Play(*clip);
}

std::optional<std::size_t> SoundBoard::Clip(game::SoundEffect effect) const {
  return clips_[IndexOf(effect)];
}

}  // namespace app
