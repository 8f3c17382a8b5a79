/*
 * Numbers clips by their place in a list that only grows, so an index from AddClip stays valid.
 */
#include "ulmix/ui/testing/recording_audio.h"

#include <utility>

namespace ulmix::ui::testing {

std::optional<std::size_t> RecordingAudio::AddClip(std::vector<float> samples) {
  clips_.push_back(std::move(samples));
  return clips_.size() - 1;
}

void RecordingAudio::Play(std::size_t clip) {
  if (!muted_ && clip < clips_.size()) plays_.push_back(clip);
}

}  // namespace ulmix::ui::testing
