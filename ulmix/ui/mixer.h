#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "ulmix/ui/audio_output.h"

namespace ulmix::ui {

// Mixes the clips that play into one stream of mono samples. The loop thread keeps clips,
// plays them and mutes; one audio thread calls Mix whenever the device wants samples.
// The two meet only in atomics: Mix never waits, locks or allocates.
//
// A clip, once kept, never changes, and the number of kept clips is published after the
// clip is written, so the audio thread only ever reads finished clips. Plays travel in a
// fixed ring from the loop thread to the audio thread; a play that finds the ring full is
// dropped. Up to kMaxVoices clips sound at once; another play takes the place of the voice
// that has played longest.
class Mixer final : public AudioOutput {
 public:
  static constexpr std::size_t kMaxClips = 32;
  static constexpr std::size_t kMaxVoices = 16;
  // The plays the ring holds between two mixes.
  static constexpr std::size_t kQueueSize = 64;

  explicit Mixer(int sampleRate) : sampleRate_(sampleRate) {}

  int SampleRate() const override { return sampleRate_; }
  std::optional<std::size_t> AddClip(std::vector<float> samples) override;
  void Play(std::size_t clip) override;
  void SetMuted(bool muted) override;
  bool Muted() const override;
  void SetGain(float gain) override;
  float Gain() const override;

  // Fills `out` with the sum of the voices times the gain, passed through a soft limiter:
  // a sum within ±kLimiterKnee comes out unchanged, a louder one is bent smoothly towards
  // full scale and never reaches it. Audio thread only.
  void Mix(std::span<float> out);

  static constexpr float kLimiterKnee = 0.6f;

 private:
  struct Voice {
    std::size_t Clip = 0;
    std::size_t Position = 0;
    bool Playing = false;
  };

  void StartQueuedPlays();
  void Start(std::size_t clip);
  void AddVoices(std::span<float> out);

  const int sampleRate_;
  std::array<std::vector<float>, kMaxClips> clips_;
  std::atomic<std::size_t> clipCount_{0};
  // The ring of plays: the loop thread writes at head_, the audio thread reads at tail_.
  std::array<std::uint32_t, kQueueSize> plays_{};
  std::atomic<std::size_t> head_{0};
  std::atomic<std::size_t> tail_{0};
  std::atomic<bool> muted_{false};
  std::atomic<float> gain_{1};
  // The audio thread's own.
  std::array<Voice, kMaxVoices> voices_{};
};

// The limiter of Mix on one sample.
float SoftLimit(float x);

}  // namespace ulmix::ui
