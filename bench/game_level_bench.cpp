// Frames of the level screen as the game runs it: the application with its fonts, texture
// list and strips, showing a level of difficulty 0, under the overlay stack of a run.
//
// LevelFrame/Recording: the game's own work per frame (arrange and render of the whole
// stack) against the recording renderer, so that no drawing is counted. LevelFrame/Sdl: the same
// frame on SDL's software renderer (dummy video driver) up to the present, beside an empty frame
// (clear and present) of the same window.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "cmd/zolp2021/app.h"
#include "cmd/zolp2021/palette.h"
#include "ulmix/ui/context_impl.h"
#include "ulmix/ui/overlays.h"
#include "ulmix/ui/renderer.h"
#include "ulmix/ui/renderer_factory.h"
#include "ulmix/ui/resources.h"
#include "ulmix/ui/style.h"
#include "ulmix/ui/testing/recording_renderer.h"
#include "zolp2021/random.h"
#include "zolp2021/settings.h"

namespace {

using namespace ulmix;

void useHeadlessSdl() {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_RENDER_DRIVER", "software", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
}

struct ignoreEvents final : ui::EventTarget {
  void Handle(const ui::EventBase&) override {}
};

// The application on `renderer`, initialised from the built-in files' folder and playing.
class levelScreen {
 public:
  explicit levelScreen(ui::Renderer& renderer) : renderer_(renderer) {
    zolp2021::SeedRandom(1);
    renderer.SetResourceProvider(
        ui::NewPathResources(std::make_unique<ui::OSResources>(), HEXALOO_RESOURCES_DIR));
    style_.Palette = app::GamePalette();
    app_ = app::newApp(settings_);
    ctx_ = ui::newContext(renderer, style_, app_);
    if (!app_->Init(*ctx_)) std::abort();
    app_->AppContext()->Play(*ctx_);
    // The first frame scales the textures for the window; later frames find them cached.
    frame();
  }
  ~levelScreen() {
    ctx_->Destroy();
    ctx_.reset();
    app_.reset();
  }

  // No events are handled, so the level stands still: every frame draws the same.
  void debug(bool on) { app_->AppContext()->Debug = on; }

  void frame() {
    const geom::Point size = renderer_.Size();
    ui::Overlays& overlays = ctx_->Overlays();
    overlays.Arrange(*ctx_,
                     geom::RectF32(0, 0, static_cast<float>(size.X), static_cast<float>(size.Y)),
                     {0, 0}, nullptr);
    overlays.Render(*ctx_);
  }

  void emptyFrame() { renderer_.Clear(style_.Palette.Background); }

 private:
  ui::Renderer& renderer_;
  zolp2021::Settings settings_;
  ui::Style style_ = ui::DefaultStyle();
  std::shared_ptr<app::app> app_;
  std::unique_ptr<ui::context> ctx_;
};

void BM_RecordingFrame(benchmark::State& state) {
  ui::testing::RecordingRenderer renderer;
  levelScreen screen(renderer);
  screen.debug(state.range(0) != 0);
  for (auto _ : state) {
    screen.frame();
    renderer.ClearCalls();
  }
}
BENCHMARK(BM_RecordingFrame)
    ->Name("LevelFrame/Recording")
    ->ArgName("debug")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

// Arguments: window width, height, and whether the level is drawn (else only cleared).
void BM_SdlFrame(benchmark::State& state) {
  useHeadlessSdl();
  auto made = ui::NewRenderer("bench", static_cast<int>(state.range(0)),
                              static_cast<int>(state.range(1)), {});
  if (!made) std::abort();
  std::unique_ptr<ui::Renderer> renderer = std::move(*made);
  ignoreEvents ignore;
  {
    levelScreen screen(*renderer);
    const bool level = state.range(2) != 0;
    for (auto _ : state) {
      if (level) {
        screen.frame();
      } else {
        screen.emptyFrame();
      }
      renderer->PushEvents(ignore, false);
    }
  }
  (void)renderer->Destroy();
}
BENCHMARK(BM_SdlFrame)
    ->Name("LevelFrame/Sdl")
    ->ArgNames({"w", "h", "level"})
    ->Args({1024, 768, 0})
    ->Args({1024, 768, 1})
    ->Args({1920, 1080, 0})
    ->Args({1920, 1080, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
