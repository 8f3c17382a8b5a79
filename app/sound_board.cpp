#include "app/sound_board.h"

namespace app {
namespace {

std::size_t indexOf(game::SoundEffect effect) {
  return static_cast<std::size_t>(effect);
}

}  // namespace

soundBoard::soundBoard(ulmix::ui::AudioOutput& output) : output_(&output) {
  const int rate = output.SampleRate();
  if (rate <= 0) return;
  for (game::SoundEffect effect : game::kSoundEffects) {
    clips_[indexOf(effect)] = output.AddClip(game::SynthesiseEffect(effect, rate));
  }
}

void soundBoard::Play(game::SoundEffect effect) const {
  if (const auto clip = Clip(effect)) output_->Play(*clip);
}

std::optional<std::size_t> soundBoard::Clip(game::SoundEffect effect) const {
  return clips_[indexOf(effect)];
}

}  // namespace app
