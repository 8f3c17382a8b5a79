// The credits screen's frame and the game's start-up.
//
// CreditsFrame/Recording: the game's own work per frame with the credits on screen (arrange
// and render of the whole overlay stack) against the recording renderer, so that no
// drawing is counted. CreditsFrame/Sdl: the same frame on SDL's software renderer up to the
// present, beside an empty frame (clear and present) of the same window. The credits stand
// still a quarter of the way into their second window height, where the window is full of
// lines.
//
// Start/Game: from opening the window to the first presented frame of the main menu, as
// the entry does it (resources, application, palette, main loop). Start/MinimalSdl: a
// program that opens its window the same way and presents one cleared frame. Both run in
// this process, so loading the program is not counted for either; run with
// SDL_VIDEODRIVER=x11 and a DISPLAY to time a real window instead of the dummy driver.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "cmd/zolp2021/app.h"
#include "cmd/zolp2021/credits.h"
#include "cmd/zolp2021/palette.h"
#include "cmd/zolp2021/resource_box.h"
#include "ulmix/clock.h"
#include "ulmix/ui/context_impl.h"
#include "ulmix/ui/main_loop.h"
#include "ulmix/ui/overlays.h"
#include "ulmix/ui/renderer.h"
#include "ulmix/ui/renderer_factory.h"
#include "ulmix/ui/style.h"
#include "ulmix/ui/testing/recording_renderer.h"
#include "zolp2021/settings.h"

namespace {

using namespace ulmix;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

void useHeadlessSdl() {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_RENDER_DRIVER", "software", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
}

ui::Style gameStyle() {
  ui::Style style = ui::DefaultStyle();
  style.Palette = app::GamePalette();
  return style;
}

struct ignoreEvents final : ui::EventTarget {
  void Handle(const ui::EventBase&) override {}
};

// The application on `renderer` with the game's resources, showing credits that stand
// still on a clock nobody moves.
class creditsScreen {
 public:
  explicit creditsScreen(ui::Renderer& renderer) : renderer_(renderer) {
    renderer.SetResourceProvider(app::openResources());
    app_ = app::newApp(settings_);
    ctx_ = ui::newContext(renderer, style_, app_);
    if (!app_->Init(*ctx_)) std::abort();
    app_->Content = app::newCredits(*app_->AppContext(), *ctx_, clock_);
    clock_.Advance(25s);
    app_->Handle(*ctx_, ui::RefreshEvent(0));
  }
  ~creditsScreen() {
    ctx_->Destroy();
    ctx_.reset();
    app_.reset();
  }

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
  ui::Style style_ = gameStyle();
  ManualClock clock_;
  std::shared_ptr<app::app> app_;
  std::unique_ptr<ui::context> ctx_;
};

void BM_RecordingFrame(benchmark::State& state) {
  ui::testing::RecordingRenderer renderer;
  creditsScreen screen(renderer);
  for (auto _ : state) {
    screen.frame();
    renderer.ClearCalls();
  }
}
BENCHMARK(BM_RecordingFrame)->Name("CreditsFrame/Recording")->Unit(benchmark::kMicrosecond);

// Arguments: window width, height, and whether the credits are drawn (else only cleared).
void BM_SdlFrame(benchmark::State& state) {
  useHeadlessSdl();
  auto made = ui::NewRenderer("bench", static_cast<int>(state.range(0)),
                              static_cast<int>(state.range(1)), {});
  if (!made) std::abort();
  std::unique_ptr<ui::Renderer> renderer = std::move(*made);
  ignoreEvents ignore;
  {
    creditsScreen screen(*renderer);
    const bool credits = state.range(2) != 0;
    for (auto _ : state) {
      if (credits) {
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
    ->Name("CreditsFrame/Sdl")
    ->ArgNames({"w", "h", "credits"})
    ->Args({1024, 768, 0})
    ->Args({1024, 768, 1})
    ->Args({1920, 1080, 0})
    ->Args({1920, 1080, 1})
    ->Unit(benchmark::kMicrosecond);

// The game's root for one frame: notes when the first event arrives, which the loop
// delivers right after presenting its first frame, and ends the loop there.
class firstFrame final : public ui::Proxy, public ui::RootControl {
 public:
  explicit firstFrame(std::shared_ptr<app::app> game) : Proxy(game), game_(std::move(game)) {}

  Status Init(ui::Context& ctx) override { return game_->Init(ctx); }
  bool Handle(ui::Context& ctx, const ui::Event&) override {
    if (!presented) presented = Clock::now();
    ctx.Quit();
    return false;
  }

  std::optional<Clock::time_point> presented;

 private:
  std::shared_ptr<app::app> game_;
};

void BM_StartGame(benchmark::State& state) {
  useHeadlessSdl();
  ui::NewRendererOptions options;
  options.Resizable = true;
  options.VSync = true;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    auto renderer = ui::NewRenderer("Hexaloo - ZOLP 2021", 1024, 768, options);
    if (!renderer) std::abort();
    (*renderer)->SetResourceProvider(app::openResources());
    zolp2021::Settings settings;
    auto root = std::make_shared<firstFrame>(app::newApp(settings));
    ui::Style style = gameStyle();
    if (!ui::Run(**renderer, &style, root) || !root->presented) std::abort();
    state.SetIterationTime(std::chrono::duration<double>(*root->presented - start).count());
    (void)(*renderer)->Destroy();
  }
}

void BM_StartMinimalSdl(benchmark::State& state) {
  useHeadlessSdl();
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    SDL_Init(SDL_INIT_EVERYTHING);
    TTF_Init();
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "1");
    SDL_Window* window =
        SDL_CreateWindow("Hexaloo - ZOLP 2021", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                         1024, 768, SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (window == nullptr || renderer == nullptr) std::abort();
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_RegisterEvents(1);
    SDL_SetRenderDrawColor(renderer, 0x49, 0x49, 0x49, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
  }
}

BENCHMARK(BM_StartMinimalSdl)
    ->Name("Start/MinimalSdl")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartGame)->Name("Start/Game")->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
