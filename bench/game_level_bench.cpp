// Frames of the level screen as the game runs it: the application with its fonts, texture
// list and strips, showing a level of difficulty 0, under the overlay stack of a run.
//
// LevelFrame/Recording: the game's own work per frame (arrange and render of the whole
// stack) against the recording renderer, so that no drawing is counted. LevelFrame/Sdl: the same
// frame on SDL's software renderer (dummy video driver) up to the present, beside an empty frame
// (clear and present) of the same window; nothing moves between its frames. Its window keeps
// its frames, so each is drawn over the last (kept:1); kept:0 draws every frame whole, as a
// renderer that keeps nothing has the game draw it. LevelFrame/SdlPlayed:
// the frames of a level being played, whose sprite clocks move on by one refresh period (the
// loop draws one frame per refresh) before each frame, so that stars, hearts and monsters
// show their next frames as they do in play.
#include "bench/game_screen.h"

#include <benchmark/benchmark.h>

#include <memory>

#include "app/app_context.h"
#include "app/level_controller.h"
#include "game/level.h"
#include "ulmix/clock.h"
#include "ulmix/ui/resources.h"
#include "ulmix/ui/testing/recording_renderer.h"
#include "ulmix/ui/ticker.h"

namespace {

using namespace ulmix;

// The built-in files' folder.
std::unique_ptr<ui::Resources> BuiltInFiles() {
  return std::make_unique<ui::PathResources>(std::make_unique<ui::OSResources>(),
                                             HEXALOO_RESOURCES_DIR);
}

// A level of difficulty 0 being played, from the built-in files' folder.
class LevelScreen : public bench::GameScreen {
 public:
  explicit LevelScreen(ui::Renderer& renderer) : GameScreen(renderer, BuiltInFiles()) {
    App().AppContext()->Play(Ctx());
    // The first frame scales the textures for the window; later frames find them cached.
    Frame();
  }

  // No events are handled, so the level stands still: every frame draws the same.
  void Debug(bool on) { App().AppContext()->Debug = on; }
};

// The level of LevelScreen, its sprite clocks on a clock that each frame moves on by the
// refresh ticker's period. The monsters stand: only what the clocks animate changes.
class PlayedLevelScreen : public bench::GameScreen {
 public:
  explicit PlayedLevelScreen(ui::Renderer& renderer) : GameScreen(renderer, BuiltInFiles()) {
    game::Level level;
    level.Randomize(0, game::kStarsPerLevel, App().AppContext()->Random);
    level_ = std::make_shared<app::LevelController>(*App().AppContext(), Ctx(), std::move(level),
                                                    clock_);
    App().Content = level_;
    GameScreen::Frame();
  }

  void Frame() {
    clock_.Advance(ui::RefreshTicker::kPeriod);
    for (auto& [name, clocks] : level_->Animations) clocks.Update();
    GameScreen::Frame();
  }

 private:
  ulmix::ManualClock clock_;
  std::shared_ptr<app::LevelController> level_;
};

void BM_RecordingFrame(benchmark::State& state) {
  ui::testing::RecordingRenderer renderer;
  LevelScreen screen(renderer);
  screen.Debug(state.range(0) != 0);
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

BENCHMARK(bench::SdlFrames<LevelScreen>)->Name("LevelFrame/Sdl")->Apply(bench::SdlKeptFrameSizes);
BENCHMARK(bench::SdlFrames<PlayedLevelScreen>)
    ->Name("LevelFrame/SdlPlayed")
    ->Apply(bench::SdlKeptFrameSizes);

}  // namespace
