// The procedural graphics: the goal is all five strips from scratch in under 250 ms on one
// core, since the game renders them at start-up when no cached copy can be read.

#include <benchmark/benchmark.h>

#include <limits>

#include "game/animation_strips.h"
#include "game/shape_animation.h"
#include "game/shapes.h"
#include "game/tile_art.h"
#include "ulmix/resample.h"

namespace {

using namespace game;

void AllStripsOneThread(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(RenderStrips(1));
}
BENCHMARK(AllStripsOneThread)->Unit(benchmark::kMillisecond)->UseRealTime();

void AllStripsFiveThreads(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(RenderStrips(5));
}
BENCHMARK(AllStripsFiveThreads)->Unit(benchmark::kMillisecond)->UseRealTime();

void EachStrip(benchmark::State& state) {
  const StripAnimation& animation = StripAnimations()[state.range(0)];
  state.SetLabel(std::string(animation.TextureName));
  for (auto _ : state) benchmark::DoNotOptimize(animation.Render());
}
BENCHMARK(EachStrip)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// One frame of the heart, the largest shape, facing the camera: the pass over 512 x 512
// pixels before the reduction.
void OneFrameOfTheHeart(benchmark::State& state) {
  RotateAnimationRenderer renderer(20, 0);
  renderer.Setup(GenerateMeshFromPolygon(CreateHeart(), 0.2));
  RenderContext context(kRenderSize, kRenderSize);
  context.SetShader(SceneShader(ulmix::ColorConstant("#FF4949")));
  for (auto _ : state) {
    context.ClearDepthBuffer(std::numeric_limits<double>::max());
    context.ClearColorBuffer(ulmix::Color{});
    renderer.Render(context, 0, 0);
    benchmark::DoNotOptimize(context.ColorBuffer().Pix.data());
  }
}
BENCHMARK(OneFrameOfTheHeart)->Unit(benchmark::kMicrosecond);

void ReduceFrame(benchmark::State& state) {
  ulmix::Image big(kRenderSize, kRenderSize);
  for (std::size_t i = 0; i < big.Pix.size(); ++i) big.Pix[i] = static_cast<std::uint8_t>(i * 7);
  for (auto _ : state) benchmark::DoNotOptimize(ulmix::Resample(big, kFrameSize, kFrameSize));
}
BENCHMARK(ReduceFrame)->Unit(benchmark::kMicrosecond);

void CubeArt(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(GenerateCube(ulmix::ColorConstant("#FF9849")));
}
BENCHMARK(CubeArt)->Unit(benchmark::kMicrosecond);

void TriangulateHeart(benchmark::State& state) {
  geom::PolygonF heart = CreateHeart();
  for (auto _ : state) benchmark::DoNotOptimize(heart.Triangulate());
}
BENCHMARK(TriangulateHeart)->Unit(benchmark::kMicrosecond);

}  // namespace
