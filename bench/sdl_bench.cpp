// One game-like frame at 1024 x 768 on SDL's software renderer (the dummy video driver
// unless SDL_VIDEODRIVER says otherwise), drawn through our renderer and as the same SDL
// calls written by hand; and the cost of opening the window up to its first present.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "tests/support/headless_sdl.h"
#include "ulmix/image.h"
#include "ulmix/ui/renderer.h"
#include "ulmix/ui/renderer_factory.h"

namespace {

using namespace ulmix;

constexpr int kFrameWidth = 1024;
constexpr int kFrameHeight = 768;
// At 63 pixels the largest colour value in TileImage, 4 * 62 = 248, still fits a Uint8.
constexpr int kTileSize = 63;
constexpr int kTileDraws = 300;
constexpr int kTextDraws = 10;
constexpr const char* kLine = "Score 1234  Lives 3";
constexpr Color kBackground{20, 24, 40, 255};
constexpr Color kInk{240, 240, 200, 255};

// A tile with soft edges, so that every draw blends.
Image TileImage() {
  Image image(kTileSize, kTileSize);
  for (int y = 0; y < kTileSize; ++y)
    for (int x = 0; x < kTileSize; ++x)
      image.Set(x, y, Color{Uint8(4 * x), Uint8(4 * y), 160, Uint8(x < 4 || y < 4 ? 96 : 255)});
  return image;
}

// Spreads the tiles over the frame in a fixed pattern that both renderers share. The remainders,
// by 961 and 705, keep each tile wholly inside the frame: tile 26 wraps from x = 962 to 1 and from
// y = 1378 to 673.
SDL_Point TilePosition(int i) {
  return SDL_Point{(i * 37) % (kFrameWidth - kTileSize), (i * 53) % (kFrameHeight - kTileSize)};
}

// A diagonal of lines; the last of the ten starts at (370, 650).
SDL_Point TextPosition(int i) {
  return SDL_Point{10 + 40 * i, 20 + 70 * i};
}

// PushEvents needs a target, and the benchmarks have no use for the events.
struct Ignore final : ui::EventTarget {
  void Handle(const ui::Event&) override {}
};

// Our renderer, as the game obtains it.
struct Ours {
  // The dummy driver has to be chosen before the renderer opens its window, and the tile and the
  // font are made by the renderer, so it comes first.
  Ours() {
    hexaloo_testing::UseHeadlessSdl();
    auto made = ui::CreateRenderer("bench", kFrameWidth, kFrameHeight, {});
    if (!made) std::abort();
    Renderer = std::move(*made);
    Tile = std::move(*Renderer->CreateTextureFromImage(TileImage(), ulmix::ui::KeepSource::No));
    Font = std::move(*Renderer->CreateFontPath(HEXALOO_BENCH_FONT, 16));
  }
  // What the renderer made is released before the renderer itself.
  ~Ours() {
    Font.reset();
    Tile.reset();
    Renderer.reset();
  }
  // With `full` false only the clear and the end of the frame remain, which gives the base cost to
  // compare a full frame with.
  void Draw(bool full) {
    Renderer->Clear(kBackground);
    if (full) {
      for (int i = 0; i < kTileDraws; ++i) {
        SDL_Point p = TilePosition(i);
        Renderer->DrawTexturePoint(*Tile, geom::PointF32{float(p.x), float(p.y)});
      }
      for (int i = 0; i < kTextDraws; ++i) {
        SDL_Point p = TextPosition(i);
        Renderer->Text(*Font, geom::PointF32{float(p.x), float(p.y)}, kInk, kLine);
      }
    }
    // Ends the frame, where Raw presents and empties the event queue; Poll keeps it from waiting
    // for an event.
    Renderer->PushEvents(Events, ui::EventWait::Poll);
  }
  std::unique_ptr<ui::Renderer> Renderer;
  std::unique_ptr<ui::Texture> Tile;
  std::unique_ptr<ui::Font> Font;
  Ignore Events;
};

// The same window and the same calls, by hand.
struct Raw {
  Raw() {
    hexaloo_testing::UseHeadlessSdl();
    SDL_Init(SDL_INIT_EVERYTHING);
    TTF_Init();
    // SDL reads this hint when a texture is created, so it must be set before the tile is made.
    // "1" asks for linear filtering.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    Window = SDL_CreateWindow("bench", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                              kFrameWidth, kFrameHeight, SDL_WINDOW_SHOWN);
    Renderer = SDL_CreateRenderer(Window, -1, SDL_RENDERER_ACCELERATED);
    SDL_SetRenderDrawBlendMode(Renderer, SDL_BLENDMODE_BLEND);
    Image image = TileImage();
    // The surface borrows the image's pixels without copying them, so `image` must live until the
    // surface is freed. The texture made from it has its own copy. On a little-endian machine
    // ABGR8888 means the bytes R, G, B, A in memory.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        image.Pix.data(), kTileSize, kTileSize, 32, image.Stride(), SDL_PIXELFORMAT_ABGR8888);
    Tile = SDL_CreateTextureFromSurface(Renderer, surface);
    SDL_FreeSurface(surface);
    SDL_SetTextureBlendMode(Tile, SDL_BLENDMODE_BLEND);
    Font = TTF_OpenFont(HEXALOO_BENCH_FONT, 16);
    // One check for all four handles, before any frame is timed.
    if (Window == nullptr || Renderer == nullptr || Tile == nullptr || Font == nullptr) {
      std::abort();
    }
  }
  // The reverse of the order of creation: the font must be closed while SDL_ttf is still running,
  // and the texture destroyed before its renderer, which would otherwise free it first.
  ~Raw() {
    TTF_CloseFont(Font);
    SDL_DestroyTexture(Tile);
    SDL_DestroyRenderer(Renderer);
    SDL_DestroyWindow(Window);
    TTF_Quit();
    SDL_Quit();
  }
  void Draw(bool full) {
    SDL_SetRenderDrawColor(Renderer, kBackground.R, kBackground.G, kBackground.B, kBackground.A);
    SDL_RenderClear(Renderer);
    if (full) {
      SDL_Rect source{0, 0, kTileSize, kTileSize};
      for (int i = 0; i < kTileDraws; ++i) {
        SDL_Point p = TilePosition(i);
        SDL_Rect target{p.x, p.y, kTileSize, kTileSize};
        SDL_RenderCopy(Renderer, Tile, &source, &target);
      }
      for (int i = 0; i < kTextDraws; ++i) {
        // Each line is rasterised, uploaded, drawn and destroyed again, ten times a frame with the
        // same text; nothing is kept from one frame to the next.
        SDL_Surface* surface =
            TTF_RenderUTF8_Blended(Font, kLine, {kInk.R, kInk.G, kInk.B, kInk.A});
        SDL_Texture* text = SDL_CreateTextureFromSurface(Renderer, surface);
        SDL_FreeSurface(surface);
        SDL_Point p = TextPosition(i);
        SDL_Rect target{p.x, p.y, 0, 0};
        // The size of the line is known only once it is rendered, so the texture is asked for it
        // and the line is drawn unscaled.
        SDL_QueryTexture(text, nullptr, nullptr, &target.w, &target.h);
        SDL_Rect whole{0, 0, target.w, target.h};
        SDL_RenderCopy(Renderer, text, &whole, &target);
        SDL_DestroyTexture(text);
      }
    }
    SDL_RenderPresent(Renderer);
    SDL_Event event;
    // Takes every waiting event and drops it, so that the queue does not grow from frame to frame.
    while (SDL_PollEvent(&event) == 1) {
    }
  }
  SDL_Window* Window;
  SDL_Renderer* Renderer;
  SDL_Texture* Tile;
  TTF_Font* Font;
};

// Frame is Ours or Raw: it needs a default constructor and Draw(bool). Opening the window and
// loading the tile and the font happen before the loop and are not timed.
template <typename Frame>
void BM_Frame(benchmark::State& state) {
  Frame frame;
  for (auto _ : state) frame.Draw(true);
}

// The difference between BM_Frame and this is the cost of the 300 tiles and the 10 lines of text.
template <typename Frame>
void BM_EmptyFrame(benchmark::State& state) {
  Frame frame;
  for (auto _ : state) frame.Draw(false);
}

// Measuring one line of the game's text, as layout does every frame, and opening the font.
void BM_MeasureText(benchmark::State& state) {
  Ours ours;
  for (auto _ : state) benchmark::DoNotOptimize(ours.Font->WidthOf(kLine));
}

// The new font is released at the end of each iteration, so the time includes closing it. The font
// that `ours` holds, of the same file and size, stays open throughout.
void BM_OpenFont(benchmark::State& state) {
  Ours ours;
  for (auto _ : state) {
    auto font = ours.Renderer->CreateFontPath(HEXALOO_BENCH_FONT, 16);
    if (!font) std::abort();
  }
}

// The part before the slash pairs the two ways of drawing: the filter ^Frame/ runs just the full
// frames, side by side.
BENCHMARK(BM_Frame<Raw>)->Name("Frame/RawSdl")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame<Ours>)->Name("Frame/Renderer")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EmptyFrame<Raw>)->Name("EmptyFrame/RawSdl")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EmptyFrame<Ours>)->Name("EmptyFrame/Renderer")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MeasureText)->Name("Text/Measure")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenFont)->Name("Font/Open")->Unit(benchmark::kMicrosecond);

using Clock = std::chrono::steady_clock;

// The steady clock does not jump when the system time is set; SetIterationTime expects seconds.
double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// From nothing to the first present of the window; closing it is not timed.
void BM_StartRenderer(benchmark::State& state) {
  hexaloo_testing::UseHeadlessSdl();
  Ignore ignore;
  ui::WindowOptions options;
  options.Resizable = true;  // as the game opens it
  for (auto _ : state) {
    auto start = Clock::now();
    auto renderer = ui::CreateRenderer("bench", kFrameWidth, kFrameHeight, options);
    if (!renderer) std::abort();
    (*renderer)->PushEvents(ignore, ui::EventWait::Poll);
    state.SetIterationTime(SecondsSince(start));
    // Resets the pointer inside the result, which closes the window after the time has been taken.
    renderer->reset();
  }
}

// The steps of BM_StartRenderer by hand, up to the first present, with a resizable window here
// too. Everything is shut down after each iteration, as SDL counts the starts of a subsystem and a
// second SDL_Init without SDL_Quit would do almost nothing.
void BM_StartRawSdl(benchmark::State& state) {
  hexaloo_testing::UseHeadlessSdl();
  for (auto _ : state) {
    auto start = Clock::now();
    SDL_Init(SDL_INIT_EVERYTHING);
    TTF_Init();
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_Window* window =
        SDL_CreateWindow("bench", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kFrameWidth,
                         kFrameHeight, SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    // Reserves one event type of the program's own, a step the Raw frame above does without.
    SDL_RegisterEvents(1);
    SDL_RenderPresent(renderer);
    state.SetIterationTime(SecondsSince(start));
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
  }
}

// One subsystem at a time, to see which part of SDL_Init costs the most.
void BM_InitSubsystem(benchmark::State& state) {
  hexaloo_testing::UseHeadlessSdl();
  // One SDL_INIT_ flag from the list of arguments below. SDL also starts what a subsystem depends
  // on, as the joysticks for the game controllers, so the times overlap and do not add up to that
  // of SDL_INIT_EVERYTHING.
  auto flag = static_cast<Uint32>(state.range(0));
  for (auto _ : state) {
    auto start = Clock::now();
    SDL_Init(flag);
    state.SetIterationTime(SecondsSince(start));
    // Stops the subsystem outside the timed part, so that the next iteration starts it anew.
    SDL_Quit();
  }
}

// UseManualTime makes the report use the times given to SetIterationTime, which leaves out the
// shutdown in each of these loops.
BENCHMARK(BM_StartRawSdl)->Name("Start/RawSdl")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartRenderer)->Name("Start/Renderer")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InitSubsystem)
    ->Name("Start/SDL_Init")
    ->ArgName("flag")
    ->Arg(SDL_INIT_TIMER)
    ->Arg(SDL_INIT_AUDIO)
    ->Arg(SDL_INIT_VIDEO)
    ->Arg(SDL_INIT_JOYSTICK)
    ->Arg(SDL_INIT_HAPTIC)
    ->Arg(SDL_INIT_GAMECONTROLLER)
    ->Arg(SDL_INIT_EVENTS)
    ->Arg(SDL_INIT_SENSOR)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
