#include "ulmix/sdlui/audio_device.h"

#include <algorithm>
#include <span>
#include <string>

#include "ulmix/log.h"
#include "ulmix/sdlui/audio_format.h"

namespace ulmix::sdlui {
namespace {

// What the game asks for; the device may choose otherwise. 512 frames are about 11 ms.
constexpr int kWantedRate = 48000;
constexpr Uint16 kWantedFrames = 512;

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open() {
  std::unique_ptr<AudioDevice> audio(new AudioDevice());
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0) return audio;
  SDL_AudioSpec want{};
  want.freq = kWantedRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = kWantedFrames;
  want.callback = &AudioDevice::Fill;
  want.userdata = audio.get();
  SDL_AudioSpec have{};
  const SDL_AudioDeviceID device =
      SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_ANY_CHANGE);
  if (device == 0) {
    Log(std::string("no sound, the game plays on silently: ") + SDL_GetError());
    return audio;
  }
  audio->obtained_ = have;
  audio->mixer_ = std::make_unique<ui::Mixer>(have.freq);
  audio->piece_.resize(std::max<std::size_t>(have.samples, 256));
  audio->device_ = device;
  SDL_PauseAudioDevice(device, 0);
  return audio;
}

AudioDevice::~AudioDevice() {
  Close();
}

ui::AudioOutput& AudioDevice::Output() {
  if (device_ == 0) return silent_;
  return *mixer_;
}

void AudioDevice::Close() {
  if (device_ == 0) return;
  // Closing waits for the audio thread to end. The mixer stays, unheard, for whoever
  // still holds it.
  SDL_CloseAudioDevice(device_);
  device_ = 0;
  silent_.SetMuted(mixer_->Muted());
  obtained_.freq = 0;
}

void SDLCALL AudioDevice::Fill(void* device, Uint8* stream, int length) {
  static_cast<AudioDevice*>(device)->Fill(stream, length);
}

void AudioDevice::Fill(Uint8* stream, int length) {
  const std::size_t frameBytes = FrameBytes(obtained_.format, obtained_.channels);
  std::size_t frames = static_cast<std::size_t>(length) / frameBytes;
  while (frames > 0) {
    const std::size_t n = std::min(frames, piece_.size());
    const std::span<float> piece(piece_.data(), n);
    mixer_->Mix(piece);
    WriteFrames(piece, obtained_.format, obtained_.channels, stream);
    stream += n * frameBytes;
    frames -= n;
  }
}

}  // namespace ulmix::sdlui
