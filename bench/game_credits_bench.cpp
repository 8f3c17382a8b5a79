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
#include "bench/game_screen.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>

#include "app/credits.h"
#include "app/resource_box.h"
#include "ulmix/clock.h"
#include "ulmix/ui/main_loop.h"
#include "ulmix/ui/renderer_factory.h"
#include "ulmix/ui/testing/recording_renderer.h"

namespace {

using namespace ulmix;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using hexaloo_testing::UseHeadlessSdl;

// The game's credits on `renderer`, standing still on a clock nobody moves.
class CreditsScreen : public bench::GameScreen {
 public:
  explicit CreditsScreen(ui::Renderer& renderer) : GameScreen(renderer, *app::OpenResources()) {
    App().Content = std::make_shared<app::Credits>(*App().AppContext(), clock_);
    clock_.Advance(25s);
    App().Handle(Ctx(), ui::RefreshEvent(0));
  }

 private:
  ManualClock clock_;
};

void BM_RecordingFrame(benchmark::State& state) {
  ui::testing::RecordingRenderer renderer;
  CreditsScreen screen(renderer);
  for (auto _ : state) {
    screen.Frame();
    renderer.ClearCalls();
  }
}
BENCHMARK(BM_RecordingFrame)->Name("CreditsFrame/Recording")->Unit(benchmark::kMicrosecond);

BENCHMARK(bench::SdlFrames<CreditsScreen>)->Name("CreditsFrame/Sdl")->Apply(bench::SdlFrameSizes);

// The game's root for one frame: notes when the first event arrives, which the loop
// delivers right after presenting its first frame, and ends the loop there.
class FirstFrame final : public ui::Proxy {
 public:
  explicit FirstFrame(std::shared_ptr<app::Application> game)
      : Proxy(game), game_(std::move(game)) {}

  Status Init(ui::Context& ctx) override { return game_->Init(ctx); }
  bool Handle(ui::Context& ctx, const ui::Event&) override {
    if (!Presented) Presented = Clock::now();
    ctx.Quit();
    return false;
  }

  std::optional<Clock::time_point> Presented;

 private:
  std::shared_ptr<app::Application> game_;
};

void BM_StartGame(benchmark::State& state) {
  UseHeadlessSdl();
  ui::WindowOptions options;
  options.Resizable = true;
  options.VSync = true;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    auto renderer = ui::CreateRenderer("Hexaloo - ZOLP 2021", 1024, 768, options);
    if (!renderer) std::abort();
    (*renderer)->SetResourceProvider(*app::OpenResources());
    game::Settings settings;
    auto root = std::make_shared<FirstFrame>(std::make_shared<app::Application>(settings));
    ui::Style style = app::GameStyle();
    if (!ui::Run(**renderer, &style, root) || !root->Presented) std::abort();
    state.SetIterationTime(std::chrono::duration<double>(*root->Presented - start).count());
    renderer->reset();
  }
}

void BM_StartMinimalSdl(benchmark::State& state) {
  UseHeadlessSdl();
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
