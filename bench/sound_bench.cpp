// Sound. Goals: every effect synthesised, as the game does at start-up, in under 5 ms at the
// usual device rates; the mixer's work for one second of sound, with several effects
// playing at once and the samples written in the device's format, under 10 ms (1 % of a
// core).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <vector>

#include "game/sound_effects.h"
#include "ulmix/sdlui/audio_format.h"
#include "ulmix/ui/mixer.h"

namespace {

constexpr int kRate = 48000;
// The frames SDL asks for in one callback.
constexpr std::size_t kPiece = 512;

void BM_SynthesiseEveryEffect(benchmark::State& state) {
  const int sampleRate = static_cast<int>(state.range(0));
  for (auto _ : state) {
    for (game::SoundEffect effect : game::kSoundEffects) {
      benchmark::DoNotOptimize(game::SynthesiseEffect(effect, sampleRate));
    }
  }
}
BENCHMARK(BM_SynthesiseEveryEffect)->Arg(44100)->Arg(48000)->Unit(benchmark::kMillisecond);

// One second of sound with `voices` effects sounding at every moment, each one started
// again as it ends, written as 16-bit or float stereo frames.
void MixOneSecond(benchmark::State& state, SDL_AudioFormat format) {
  const auto voices = static_cast<std::size_t>(state.range(0));
  ulmix::ui::Mixer mixer(kRate);
  std::vector<std::size_t> clips;
  clips.reserve(game::kSoundEffects.size());
  for (game::SoundEffect effect : game::kSoundEffects) {
    clips.push_back(*mixer.AddClip(game::SynthesiseEffect(effect, kRate)));
  }
  std::vector<float> mono(kPiece);
  std::vector<Uint8> frames(kPiece * ulmix::sdlui::FrameBytes(format, 2));
  std::size_t next = 0;
  for (auto _ : state) {
    for (std::size_t done = 0; done < kRate; done += kPiece) {
      // The shortest effect lasts longer than a piece, so a play per voice and piece
      // keeps at least `voices` of them sounding.
      for (std::size_t v = 0; v < voices; ++v) mixer.Play(clips[next++ % clips.size()]);
      mixer.Mix(mono);
      ulmix::sdlui::WriteFrames(mono, format, 2, frames.data());
      benchmark::DoNotOptimize(frames.data());
    }
  }
}

void BM_MixOneSecondAsFloat(benchmark::State& state) {
  MixOneSecond(state, AUDIO_F32SYS);
}
BENCHMARK(BM_MixOneSecondAsFloat)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);

void BM_MixOneSecondAs16Bit(benchmark::State& state) {
  MixOneSecond(state, AUDIO_S16SYS);
}
BENCHMARK(BM_MixOneSecondAs16Bit)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace
