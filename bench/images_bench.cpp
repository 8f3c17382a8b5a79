// Our resampler against stb_image_resize's triangle filter on the game's two typical
// reductions: an animation strip and a tile image. The reference lives only here.
#include <benchmark/benchmark.h>

#define STB_IMAGE_RESIZE_IMPLEMENTATION
#include <stb/stb_image_resize.h>

#include <cstdint>
#include <random>

#include "ulmix/image.h"
#include "ulmix/resample.h"

namespace {

// Sprite-like content: opaque shapes with soft edges on a transparent background.
ulmix::Image Sprites(int width, int height) {
  ulmix::Image image(width, height);
  std::mt19937 random(1);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      int dx = x % height - height / 2, dy = y - height / 2;
      int distance = dx * dx + dy * dy, radius = height * height / 5;
      auto alpha = static_cast<std::uint8_t>(distance < radius       ? 255
                                             : distance < 2 * radius ? 96
                                                                     : 0);
      image.Set(x, y,
                ulmix::Color{static_cast<std::uint8_t>(byte(random)),
                             static_cast<std::uint8_t>(byte(random)),
                             static_cast<std::uint8_t>(byte(random)), alpha});
    }
  }
  return image;
}

struct Reduction {
  int SrcWidth, SrcHeight, Width, Height;
};

// 2560 x 128 by 0.4 x 0.49, and 128 x 128 by 0.49 (sizes truncated).
constexpr Reduction kStrip{2560, 128, 1024, 62};
constexpr Reduction kTile{128, 128, 62, 62};

void Ours(benchmark::State& state, Reduction r) {
  const ulmix::Image src = Sprites(r.SrcWidth, r.SrcHeight);
  for (auto _ : state) {
    ulmix::Image out = ulmix::Resample(src, r.Width, r.Height);
    if (out.Width != r.Width || out.Height != r.Height) state.SkipWithError("wrong output size");
    benchmark::DoNotOptimize(out.Pix.data());
  }
  state.SetItemsProcessed(state.iterations() * r.SrcWidth * r.SrcHeight);
}

// The same job for stb: premultiplied alpha (its default with an alpha channel), linear
// colour, edges clamped, and a fresh output image each time as ours makes.
void Reference(benchmark::State& state, Reduction r) {
  const ulmix::Image src = Sprites(r.SrcWidth, r.SrcHeight);
  for (auto _ : state) {
    ulmix::Image out(r.Width, r.Height);
    if (!stbir_resize_uint8_generic(src.Pix.data(), src.Width, src.Height, src.Stride(),
                                    out.Pix.data(), out.Width, out.Height, out.Stride(), 4, 3, 0,
                                    STBIR_EDGE_CLAMP, STBIR_FILTER_TRIANGLE,
                                    STBIR_COLORSPACE_LINEAR, nullptr)) {
      state.SkipWithError("stb_image_resize failed");
    }
    benchmark::DoNotOptimize(out.Pix.data());
  }
  state.SetItemsProcessed(state.iterations() * r.SrcWidth * r.SrcHeight);
}

BENCHMARK_CAPTURE(Ours, Strip2560x128To1024x62, kStrip);
BENCHMARK_CAPTURE(Reference, Strip2560x128To1024x62, kStrip);
BENCHMARK_CAPTURE(Ours, Tile128x128To62x62, kTile);
BENCHMARK_CAPTURE(Reference, Tile128x128To62x62, kTile);

}  // namespace
