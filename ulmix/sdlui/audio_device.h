#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "ulmix/ui/audio_output.h"
#include "ulmix/ui/mixer.h"

namespace ulmix::sdlui {

// The sound device: SDL's default output, in whatever format and at whatever rate it
// prefers, fed by a mixer from SDL's audio thread. Without a device it is silent.
class AudioDevice {
 public:
  // Opens the default output when SDL's audio subsystem runs. A device that cannot be
  // opened is logged and leaves the output silent; a subsystem that did not start was
  // logged when it failed, and leaves it silent without another line.
  static std::unique_ptr<AudioDevice> Open();

  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;
  ~AudioDevice();

  // The mixer while the device is open, else a silent output. Muting carries over when
  // the device closes; an output handed out earlier stays valid, and unheard, until the
  // device is destroyed.
  ui::AudioOutput& Output();
  // Stops the audio thread and closes the device; a second call does nothing. SDL's audio
  // must still run.
  void Close();

  // The format the device granted when it opened; its frequency is 0 without a device.
  const SDL_AudioSpec& Obtained() const { return obtained_; }

 private:
  AudioDevice() = default;
  static void SDLCALL Fill(void* device, Uint8* stream, int length);
  void Fill(Uint8* stream, int length);

  SDL_AudioDeviceID device_ = 0;
  SDL_AudioSpec obtained_{};
  std::unique_ptr<ui::Mixer> mixer_;
  // Mono samples for one piece of the device's buffer, made once when the device opens.
  std::vector<float> piece_;
  ui::SilentAudio silent_;
};

}  // namespace ulmix::sdlui
