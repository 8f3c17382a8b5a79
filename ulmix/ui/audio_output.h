#pragma once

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
};

// The output of a machine that has no sound: keeps no clips and plays nothing, but
// remembers whether it is muted like any other.
class SilentAudio final : public AudioOutput {
 public:
  int SampleRate() const override { return 0; }
  std::optional<std::size_t> AddClip(std::vector<float>) override { return std::nullopt; }
  void Play(std::size_t) override {}
  void SetMuted(bool muted) override { muted_ = muted; }
  bool Muted() const override { return muted_; }

 private:
  bool muted_ = false;
};

}  // namespace ulmix::ui
