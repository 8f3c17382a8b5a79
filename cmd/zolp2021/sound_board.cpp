/*
 * Fills one slot per effect at construction with the clip number the output gives, which Play
 * later looks up.
 */
#include "cmd/zolp2021/sound_board.h"

namespace app {
namespace {

std::size_t indexOf(zolp2021::SoundEffect effect) {
  return static_cast<std::size_t>(effect);
}

}  // namespace

soundBoard::soundBoard(ulmix::ui::AudioOutput& output) : output_(&output) {
  const int rate = output.SampleRate();
  if (rate <= 0) return;
  for (zolp2021::SoundEffect effect : zolp2021::kSoundEffects) {
    clips_[indexOf(effect)] = output.AddClip(zolp2021::SynthesiseEffect(effect, rate));
  }
}

void soundBoard::Play(zolp2021::SoundEffect effect) const {
  // A default-made board has only empty slots, so its null output_ is never dereferenced.
  if (const auto clip = Clip(effect)) output_->Play(*clip);
}

std::optional<std::size_t> soundBoard::Clip(zolp2021::SoundEffect effect) const {
  return clips_[indexOf(effect)];
}

}  // namespace app
