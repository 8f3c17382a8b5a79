#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "ulmix/ui/audio_output.h"

namespace ulmix::ui::testing {

// An AudioOutput for tests that keeps its clips and records which ones were played, in
// order. Plays of unknown clips and plays while muted are not recorded, as nothing would
// be heard.
class RecordingAudio final : public AudioOutput {
 public:
  explicit RecordingAudio(int sampleRate = 8000) : sampleRate_(sampleRate) {}

  int SampleRate() const override { return sampleRate_; }
  std::optional<std::size_t> AddClip(std::vector<float> samples) override;
  void Play(std::size_t clip) override;
  void SetMuted(bool muted) override { muted_ = muted; }
  bool Muted() const override { return muted_; }
  void SetGain(float gain) override { gain_ = ClampGain(gain); }
  float Gain() const override { return gain_; }

  const std::vector<std::vector<float>>& Clips() const { return clips_; }
  const std::vector<std::size_t>& Plays() const { return plays_; }
  void ClearPlays() { plays_.clear(); }

 private:
  int sampleRate_;
  bool muted_ = false;
  float gain_ = 1;
  std::vector<std::vector<float>> clips_;
  std::vector<std::size_t> plays_;
};

}  // namespace ulmix::ui::testing
