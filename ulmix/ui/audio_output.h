#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

namespace ulmix::ui {

// Short mono clips played through the platform's sound device, several at once. The
// program keeps its clips here first (at the device's rate) and then plays them by
// number. Everything is called from the loop thread.
class AudioOutput {
 public:
  AudioOutput() = default;
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;
  virtual ~AudioOutput() = default;

  // Samples per second of the device; 0 when nothing can be heard.
  virtual int SampleRate() const = 0;
  // Keeps a clip of samples from -1 to 1 at SampleRate; its number for Play, or none when
  // nothing can be heard or there is no room for another clip.
  virtual std::optional<std::size_t> AddClip(std::vector<float> samples) = 0;
  // Starts a clip from its beginning alongside whatever plays already. An unknown number
  // plays nothing, and so does every clip while muted.
  virtual void Play(std::size_t clip) = 0;
  // Muting also silences at once what plays.
  virtual void SetMuted(bool muted) = 0;
  virtual bool Muted() const = 0;
  // The loudness of everything heard, also of what plays already: a factor of the clips'
  // samples from 0 (nothing heard) to 1 (the clips as kept, the first loudness). Values
  // outside are taken as the nearer end.
  virtual void SetGain(float gain) = 0;
  virtual float Gain() const = 0;
};

// A gain brought into 0 to 1; not a number is 1.
inline float ClampGain(float gain) {
  if (std::isnan(gain)) return 1;
  return std::clamp(gain, 0.0f, 1.0f);
}

// The output of a machine that has no sound: keeps no clips and plays nothing, but
// remembers whether it is muted like any other.
class SilentAudio final : public AudioOutput {
 public:
  int SampleRate() const override { return 0; }
  std::optional<std::size_t> AddClip(std::vector<float>) override { return std::nullopt; }
  void Play(std::size_t) override {}
  void SetMuted(bool muted) override { muted_ = muted; }
  bool Muted() const override { return muted_; }
  void SetGain(float gain) override { gain_ = ClampGain(gain); }
  float Gain() const override { return gain_; }

 private:
  bool muted_ = false;
  float gain_ = 1;
};

}  // namespace ulmix::ui
