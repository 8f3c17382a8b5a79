// Level generation and the field searches. Goals: Randomize(100, 5) under 1 ms, one
// ShortestPath across the field under 10 microseconds.
#include <benchmark/benchmark.h>

#include "game/level.h"
#include "game/random.h"

namespace {

using game::Level;

void BM_FreshLevel(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Level());
}
BENCHMARK(BM_FreshLevel);

// A fresh level is part of every iteration: Randomize works only on one.
void BM_FreshLevelAndRandomize(benchmark::State& state) {
  game::RandomSource random(game::kGameSeed);
  for (auto _ : state) {
    Level level;
    level.Randomize(state.range(0), 5, random);
    benchmark::DoNotOptimize(level.Monsters.size());
  }
}
BENCHMARK(BM_FreshLevelAndRandomize)->Arg(0)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

Level GeneratedLevel() {
  game::RandomSource random(game::kGameSeed);
  Level level;
  level.Randomize(100, 5, random);
  return level;
}

void BM_AllReachable(benchmark::State& state) {
  const Level level = GeneratedLevel();
  for (auto _ : state) benchmark::DoNotOptimize(level.Tiles.AllReachable(level.Player));
}
BENCHMARK(BM_AllReachable);

void BM_Distances(benchmark::State& state) {
  const Level level = GeneratedLevel();
  for (auto _ : state) benchmark::DoNotOptimize(level.Tiles.Distances(level.Player));
}
BENCHMARK(BM_Distances);

void BM_ShortestPathAcrossFreshField(benchmark::State& state) {
  const Level level;
  for (auto _ : state) benchmark::DoNotOptimize(level.Tiles.ShortestPath({11, 12}, {1, 1}));
}
BENCHMARK(BM_ShortestPathAcrossFreshField);

void BM_ShortestPathAcrossGeneratedField(benchmark::State& state) {
  const Level level = GeneratedLevel();
  for (auto _ : state) benchmark::DoNotOptimize(level.Tiles.ShortestPath({11, 12}, level.Player));
}
BENCHMARK(BM_ShortestPathAcrossGeneratedField);

// As the chasing monster asks, around stars and hearts, from the farthest tile that has such
// a route to the player.
void BM_ShortestPathAroundItems(benchmark::State& state) {
  const Level level = GeneratedLevel();
  const auto free = [](geom::Point, const game::Tile& tile) { return !tile.Occupied(); };
  geom::Point from = level.Player;
  std::int64_t farthest = 0;
  for (const auto& [p, steps] : level.Tiles.Distances(level.Player)) {
    if (steps > farthest && !level.Tiles.ShortestPath(p, level.Player, free).empty()) {
      from = p;
      farthest = steps;
    }
  }
  state.counters["steps"] = static_cast<double>(farthest);
  for (auto _ : state) benchmark::DoNotOptimize(level.Tiles.ShortestPath(from, level.Player, free));
}
BENCHMARK(BM_ShortestPathAroundItems);

}  // namespace
