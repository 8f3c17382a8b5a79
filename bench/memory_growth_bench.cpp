// What the game's memory does over a long run: the memory after every new game and after
// every window size, on SDL's software renderer with the built-in files. Each benchmark
// runs a fixed number of rounds after a warm-up and reports the resident memory after the
// warm-up ("start_MB") and at the end ("resident_MB"), and how much the resident memory
// ("kB_per_round") and the heap in use ("heap_kB_per_round", malloc's own count, which the
// allocator's keeping of freed pages does not blur) grew per round in between. Both must
// stay near 0: a game or a size leaves nothing behind but what the next one reuses.
//
// NewGames: Play from the main menu, one frame of the level, Escape to the menu, as a
// player pressing Enter and Escape in turn. WindowSizes: the level drawn at another window
// size each round (from a seeded generator, 64 to 2048 pixels a side), nearly every one new.
// Its warm-up is long, as the fonts opened at each point size the text takes are kept for
// the run, a set bounded by the point sizes there are, which the warm-up fills.
#include "bench/game_screen.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <random>

#include "app/app_context.h"
#include "ulmix/ui/renderer_factory.h"
#include "ulmix/ui/resources.h"

namespace {

using namespace ulmix;

// The resident memory now, in kB.
double ResidentKilobytes() {
  std::ifstream statm("/proc/self/statm");
  std::uint64_t size = 0, resident = 0;
  statm >> size >> resident;
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / 1024.0;
}

// The heap in use now (small blocks and mapped ones), in kB.
double HeapKilobytes() {
  const struct mallinfo2 info = ::mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd) / 1024.0;
}

class MenuScreen : public bench::GameScreen {
 public:
  explicit MenuScreen(ui::Renderer& renderer)
      : GameScreen(renderer, std::make_unique<ui::PathResources>(
                                 std::make_unique<ui::OSResources>(), HEXALOO_RESOURCES_DIR)) {}
};

// Runs `round` for the warm-up and then for the benchmark's iterations, and reports the
// growth per round after the warm-up.
template <typename Round>
void MeasureGrowth(benchmark::State& state, int warmUpRounds, Round round) {
  hexaloo_testing::UseHeadlessSdl();
  auto made = ui::CreateRenderer("bench", 1024, 768, {});
  if (!made) std::abort();
  std::unique_ptr<ui::Renderer> renderer = std::move(*made);
  bench::IgnoreEvents ignore;
  MenuScreen screen(*renderer);
  const auto step = [&] {
    round(*renderer, screen);
    renderer->PushEvents(ignore, ui::EventWait::Poll);
  };
  for (int i = 0; i < warmUpRounds; ++i) step();
  const double resident = ResidentKilobytes();
  const double heap = HeapKilobytes();
  for (auto _ : state) step();
  const auto rounds = static_cast<double>(state.iterations());
  state.counters["kB_per_round"] = (ResidentKilobytes() - resident) / rounds;
  state.counters["heap_kB_per_round"] = (HeapKilobytes() - heap) / rounds;
  state.counters["start_MB"] = resident / 1024.0;
  state.counters["resident_MB"] = ResidentKilobytes() / 1024.0;
}

void BM_NewGames(benchmark::State& state) {
  MeasureGrowth(state, 30, [](ui::Renderer&, MenuScreen& screen) {
    screen.App().AppContext()->Play(screen.Ctx());
    screen.Frame();
    screen.App().AppContext()->ShowMainMenu(screen.Ctx());
    screen.Frame();
  });
}
BENCHMARK(BM_NewGames)->Name("Memory/NewGames")->Iterations(500)->Unit(benchmark::kMillisecond);

void BM_WindowSizes(benchmark::State& state) {
  std::mt19937 random(42);
  std::uniform_int_distribution<int> side(64, 2048);
  bool playing = false;
  MeasureGrowth(state, 1000, [&](ui::Renderer& renderer, MenuScreen& screen) {
    if (!playing) {
      screen.App().AppContext()->Play(screen.Ctx());
      playing = true;
    }
    renderer.Resize(side(random), side(random));
    screen.Frame();
  });
}
BENCHMARK(BM_WindowSizes)
    ->Name("Memory/WindowSizes")
    ->Iterations(1000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
