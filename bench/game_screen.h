// What the game's frame benchmarks share: the application under the overlay stack of a
// run, on any renderer, and the frame loop on SDL's software renderer.
#pragma once

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <utility>

#include "app/app.h"
#include "app/palette.h"
#include "game/settings.h"
#include "tests/support/headless_sdl.h"
#include "ulmix/ui/loop_context.h"
#include "ulmix/ui/overlays.h"
#include "ulmix/ui/renderer.h"
#include "ulmix/ui/renderer_factory.h"
#include "ulmix/ui/resources.h"
#include "ulmix/ui/style.h"

namespace bench {

struct IgnoreEvents final : ulmix::ui::EventTarget {
  void Handle(const ulmix::ui::Event&) override {}
};

// The application initialised on `renderer` with `resources`, showing the main menu until
// the benchmark shows another screen.
class GameScreen {
 public:
  GameScreen(ulmix::ui::Renderer& renderer, std::unique_ptr<ulmix::ui::Resources> resources)
      : renderer_(renderer) {
    renderer.SetResourceProvider(std::move(resources));
    app_ = std::make_shared<app::Application>(settings_);
    ctx_ = std::make_unique<ulmix::ui::LoopContext>(renderer, style_, app_);
    if (!app_->Init(*ctx_)) std::abort();
  }
  GameScreen(const GameScreen&) = delete;
  GameScreen& operator=(const GameScreen&) = delete;
  ~GameScreen() {
    ctx_.reset();
    app_.reset();
  }

  app::Application& App() { return *app_; }
  ulmix::ui::Context& Ctx() { return *ctx_; }

  // Arrange and render of the whole overlay stack, as one pass of the main loop does.
  void Frame() {
    const geom::Point size = renderer_.Size();
    ulmix::ui::Overlays& overlays = ctx_->Overlays();
    overlays.Arrange(*ctx_,
                     geom::RectF32(0, 0, static_cast<float>(size.X), static_cast<float>(size.Y)),
                     {0, 0}, nullptr);
    overlays.Render(*ctx_);
  }
  void EmptyFrame() { renderer_.Clear(style_.Palette.Background); }

 private:
  ulmix::ui::Renderer& renderer_;
  game::Settings settings_;
  ulmix::ui::Style style_ = app::GameStyle();
  std::shared_ptr<app::Application> app_;
  std::unique_ptr<ulmix::ui::LoopContext> ctx_;
};

// Frames up to the present on SDL's software renderer, whose window keeps the frame
// presented last. Arguments: window width, height, whether the screen is drawn (1) or the
// window only cleared (0), and whether the window keeps its frames (1), so that a screen may
// draw only what changed, or is made to keep none (0): after every present SDL reports
// render targets reset, which the back end takes as the window's buffer lost, so every
// frame is drawn whole as on a renderer that keeps nothing. `Screen` is made from the
// renderer and offers Frame() and EmptyFrame().
template <typename Screen>
void SdlFrames(benchmark::State& state) {
  hexaloo_testing::UseHeadlessSdl();
  auto made = ulmix::ui::CreateRenderer("bench", static_cast<int>(state.range(0)),
                                        static_cast<int>(state.range(1)), {});
  if (!made) std::abort();
  std::unique_ptr<ulmix::ui::Renderer> renderer = std::move(*made);
  IgnoreEvents ignore;
  {
    Screen screen(*renderer);
    const bool drawn = state.range(2) != 0;
    const bool kept = state.range(3) != 0;
    SDL_Event lost{};
    lost.type = SDL_RENDER_TARGETS_RESET;
    for (auto _ : state) {
      if (drawn) {
        screen.Frame();
      } else {
        screen.EmptyFrame();
      }
      if (!kept) SDL_PushEvent(&lost);
      renderer->PushEvents(ignore, ulmix::ui::EventWait::Poll);
    }
  }
}

// The window sizes SDL frames are measured at, each with the (drawn, kept) pairs `frames`.
inline void SdlFramesAtEachSize(benchmark::internal::Benchmark* b,
                                std::initializer_list<std::pair<int, int>> frames) {
  b->ArgNames({"w", "h", "drawn", "kept"});
  for (auto [w, h] : {std::pair{1024, 768}, std::pair{1920, 1080}}) {
    for (auto [drawn, kept] : frames) b->Args({w, h, drawn, kept});
  }
  b->Unit(benchmark::kMicrosecond);
}

// The window sizes every screen's SDL frames are measured at, each empty and drawn.
inline void SdlFrameSizes(benchmark::internal::Benchmark* b) {
  SdlFramesAtEachSize(b, {{0, 1}, {1, 1}});
}

// The same for a screen that draws over its last frame, also with every frame drawn whole.
inline void SdlKeptFrameSizes(benchmark::internal::Benchmark* b) {
  SdlFramesAtEachSize(b, {{0, 1}, {1, 0}, {1, 1}});
}

}  // namespace bench
