// Sound. Goal: every effect synthesised, as the game does at start-up, in under 5 ms at the
// usual device rates.
#include <benchmark/benchmark.h>

#include "zolp2021/sound_effects.h"

namespace {

void BM_SynthesiseEveryEffect(benchmark::State& state) {
  const int rate = static_cast<int>(state.range(0));
  for (auto _ : state) {
    for (zolp2021::SoundEffect effect : zolp2021::SoundEffects) {
      benchmark::DoNotOptimize(zolp2021::SynthesiseEffect(effect, rate));
    }
  }
}
BENCHMARK(BM_SynthesiseEveryEffect)->Arg(44100)->Arg(48000)->Unit(benchmark::kMillisecond);

}  // namespace
