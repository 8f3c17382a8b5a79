#pragma once

#include <SDL.h>

#include <chrono>
#include <memory>
#include <thread>

#include "ulmix/ui/audio_output.h"

namespace ulmix::sdlui {

// The sound device: SDL's default output, in whatever format and at whatever rate it
// prefers, fed by a mixer from SDL's audio thread. Without a device it is silent.
//
// A sound device can block: a sound server that is stopped, a disk driver writing into a
// FIFO nobody reads. SDL then waits in its own calls, without an end, and an audio thread
// that waits cannot be joined. So SDL's audio is started, the device opened, closed and
// SDL's audio stopped again on a thread of the device's own, and the loop thread waits
// for each step only so long: a device that does not open at once is given up for silence,
// and one that does not close in time is left to the end of the process, with SDL's audio
// (StopSdl then leaves it running).
class AudioDevice {
 public:
  // How long opening and closing may take before the device is given up.
  static constexpr std::chrono::milliseconds kOpenPatience{2000};
  static constexpr std::chrono::milliseconds kClosePatience{1000};

  // Starts SDL's audio and opens the default output. A device that cannot start or open,
  // or does not within `patience`, is logged once and leaves the output silent.
  static std::unique_ptr<AudioDevice> Open(std::chrono::milliseconds patience = kOpenPatience);

  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;
  ~AudioDevice();

  // The mixer while the device is open, else a silent output. Muting carries over when
  // the device closes, and so does the gain; an output handed out earlier stays valid, and unheard,
  // until the device is destroyed.
  ui::AudioOutput& Output();
  // Closes the device and stops SDL's audio, waiting at most kClosePatience for them; a
  // device that takes longer is logged and left to the end of the process. A second call
  // does nothing.
  void Close();

  // The format the device granted when it opened; its frequency is 0 without a device.
  const SDL_AudioSpec& Obtained() const;

  struct Line;

 private:
  explicit AudioDevice(std::shared_ptr<Line> line);
  // Lets go of the device's thread, which goes on to its end on its own.
  void GiveUp();

  std::shared_ptr<Line> line_;
  std::thread thread_;
  ui::SilentAudio silent_;
};

// Whether a sound device that was given up still runs on its thread, with SDL's audio: SDL
// must not be stopped whole under it. Its thread may still end on its own (the sound
// server goes on), and then it is false again.
bool AudioLeftRunning();

}  // namespace ulmix::sdlui
