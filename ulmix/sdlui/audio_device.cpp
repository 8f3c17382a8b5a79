#include "ulmix/sdlui/audio_device.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <span>
#include <string>
#include <system_error>
#include <vector>

#include "ulmix/log.h"
#include "ulmix/sdlui/audio_format.h"
#include "ulmix/ui/mixer.h"

namespace ulmix::sdlui {
namespace {

// What the game asks for; the device may choose otherwise. 512 frames are about 11 ms.
constexpr int kWantedRate = 48000;
constexpr Uint16 kWantedFrames = 512;

constexpr const char* kSilent = "no sound, the game plays on silently: ";

// Devices given up whose thread has not ended yet.
std::atomic<int> devicesLeftRunning{0};

}  // namespace

// What the loop thread and the device's thread share. The device's thread writes the
// stage and what opening gave before it tells of the stage; the audio thread reads the
// mixer and the format while the device is open. It lives as long as either thread needs
// it, so that a device given up can still end on its own.
struct AudioDevice::Line {
  enum class Stage { Opening, Open, Failed, Closed };

  std::mutex Mutex;
  std::condition_variable Changed;
  Stage Now = Stage::Opening;
  bool CloseAsked = false;
  // Counted in devicesLeftRunning until the thread ends.
  bool GivenUp = false;
  std::string Failure;

  SDL_AudioDeviceID Device = 0;
  SDL_AudioSpec Obtained{};
  std::unique_ptr<ui::Mixer> Mixer;
  // Mono samples for one piece of the device's buffer, made once when the device opens.
  std::vector<float> Piece;

  void Tell(Stage stage) {
    {
      std::lock_guard lock(Mutex);
      Now = stage;
    }
    Changed.notify_all();
  }

  // Waits at most `patience` for the stage to leave `from`; the stage then.
  Stage WaitBeyond(Stage from, std::chrono::milliseconds patience) {
    std::unique_lock lock(Mutex);
    Changed.wait_for(lock, patience, [&] { return Now != from; });
    return Now;
  }

  static void SDLCALL Fill(void* line, Uint8* stream, int length) {
    static_cast<Line*>(line)->Fill(stream, length);
  }

  void Fill(Uint8* stream, int length) {
    const std::size_t frameBytes = FrameBytes(Obtained.format, Obtained.channels);
    std::size_t frames = static_cast<std::size_t>(length) / frameBytes;
    while (frames > 0) {
      const std::size_t n = std::min(frames, Piece.size());
      const std::span<float> piece(Piece.data(), n);
      Mixer->Mix(piece);
      WriteFrames(piece, Obtained.format, Obtained.channels, stream);
      stream += n * frameBytes;
      frames -= n;
    }
  }

  // The device's thread: opens, waits to be asked to close, closes.
  static void Run(const std::shared_ptr<Line>& line) {
    if (line->Start()) {
      std::unique_lock lock(line->Mutex);
      line->Changed.wait(lock, [&] { return line->CloseAsked; });
      lock.unlock();
      SDL_CloseAudioDevice(line->Device);
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // SDL keeps its error texts per thread; a thread it did not make must free them.
    SDL_TLSCleanup();
    line->Tell(Stage::Closed);
    std::lock_guard lock(line->Mutex);
    if (line->GivenUp) --devicesLeftRunning;
  }

  // Starts SDL's audio and opens the device; false when either failed (and told so).
  bool Start() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      Failure = std::string("SDL's audio did not start: ") + SDL_GetError();
      Tell(Stage::Failed);
      return false;
    }
    SDL_AudioSpec want{};
    want.freq = kWantedRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = kWantedFrames;
    want.callback = &Line::Fill;
    want.userdata = this;
    SDL_AudioSpec have{};
    // The audio thread starts paused: it reads nothing of the line before the unpause.
    Device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_ANY_CHANGE);
    if (Device == 0) {
      Failure = SDL_GetError();
      Tell(Stage::Failed);
      return false;
    }
    Obtained = have;
    Mixer = std::make_unique<ui::Mixer>(have.freq);
    Piece.resize(std::max<std::size_t>(have.samples, 256));
    SDL_PauseAudioDevice(Device, 0);
    Tell(Stage::Open);
    return true;
  }
};

AudioDevice::AudioDevice(std::shared_ptr<Line> line) : line_(std::move(line)) {}

std::unique_ptr<AudioDevice> AudioDevice::Open(std::chrono::milliseconds patience) {
  std::unique_ptr<AudioDevice> audio(new AudioDevice(std::make_shared<Line>()));
  try {
    audio->thread_ = std::thread([line = audio->line_] { Line::Run(line); });
  } catch (const std::system_error& e) {
    Log(std::string(kSilent) + "cannot start the sound device's thread: " + e.what());
    audio->line_.reset();
    return audio;
  }
  switch (audio->line_->WaitBeyond(Line::Stage::Opening, patience)) {
    case Line::Stage::Open:
      return audio;
    case Line::Stage::Opening:
      Log(std::string(kSilent) + "the sound device did not open within " +
          std::to_string(patience.count()) + " ms");
      audio->GiveUp();
      return audio;
    case Line::Stage::Failed:
    case Line::Stage::Closed:
      break;
  }
  Log(kSilent + audio->line_->Failure);
  audio->thread_.join();
  audio->line_.reset();
  return audio;
}

AudioDevice::~AudioDevice() {
  Close();
}

ui::AudioOutput& AudioDevice::Output() {
  if (!thread_.joinable() || line_ == nullptr) return silent_;
  return *line_->Mixer;
}

const SDL_AudioSpec& AudioDevice::Obtained() const {
  static const SDL_AudioSpec kNone{};
  if (!thread_.joinable() || line_ == nullptr) return kNone;
  return line_->Obtained;
}

void AudioDevice::Close() {
  if (!thread_.joinable()) return;
  silent_.SetMuted(line_->Mixer->Muted());
  silent_.SetGain(line_->Mixer->Gain());
  {
    std::lock_guard lock(line_->Mutex);
    line_->CloseAsked = true;
  }
  line_->Changed.notify_all();
  if (line_->WaitBeyond(Line::Stage::Open, kClosePatience) == Line::Stage::Closed) {
    thread_.join();
    return;
  }
  Log("the sound device did not close within " + std::to_string(kClosePatience.count()) +
      " ms; it is left to the end of the game");
  GiveUp();
}

void AudioDevice::GiveUp() {
  {
    std::lock_guard lock(line_->Mutex);
    line_->CloseAsked = true;
    // Told before the thread can end: it counts itself out under the same lock.
    line_->GivenUp = true;
    ++devicesLeftRunning;
  }
  line_->Changed.notify_all();
  thread_.detach();
}

bool AudioLeftRunning() {
  return devicesLeftRunning > 0;
}

}  // namespace ulmix::sdlui
