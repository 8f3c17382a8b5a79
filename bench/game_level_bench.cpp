// Frames of the level screen as the game runs it: the application with its fonts, texture
// list and strips, showing a level of difficulty 0, under the overlay stack of a run.
//
// LevelFrame/Recording: the game's own work per frame (arrange and render of the whole
// stack) against the recording renderer, so that no drawing is counted. LevelFrame/Sdl: the same
// frame on SDL's software renderer (dummy video driver) up to the present, beside an empty frame
// (clear and present) of the same window.
#include "bench/game_screen.h"

#include <benchmark/benchmark.h>

#include <memory>

#include "ulmix/ui/resources.h"
#include "ulmix/ui/testing/recording_renderer.h"
#include "zolp2021/random.h"

namespace {

using namespace ulmix;

// A level of difficulty 0 being played, from the built-in files' folder.
class levelScreen : public bench::gameScreen {
 public:
  explicit levelScreen(ui::Renderer& renderer)
      : gameScreen(renderer, (zolp2021::SeedRandom(1),
                              ui::NewPathResources(std::make_unique<ui::OSResources>(),
                                                   HEXALOO_RESOURCES_DIR))) {
    App().AppContext()->Play(Ctx());
    // The first frame scales the textures for the window; later frames find them cached.
    Frame();
  }

  // No events are handled, so the level stands still: every frame draws the same.
  void debug(bool on) { App().AppContext()->Debug = on; }
};

void BM_RecordingFrame(benchmark::State& state) {
  ui::testing::RecordingRenderer renderer;
  levelScreen screen(renderer);
  screen.debug(state.range(0) != 0);
  for (auto _ : state) {
    screen.Frame();
    renderer.ClearCalls();
  }
}
BENCHMARK(BM_RecordingFrame)
    ->Name("LevelFrame/Recording")
    ->ArgName("debug")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK(bench::sdlFrames<levelScreen>)->Name("LevelFrame/Sdl")->Apply(bench::sdlFrameSizes);

}  // namespace
