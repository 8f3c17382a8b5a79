#pragma once

#include <chrono>
#include <cstdint>
#include <random>

namespace game {

// The game's pseudo-random source. The application makes one, seeded with kGameSeed, and
// passes it to every rule that draws: level generation, the random-walking monster, the
// pauses between monster steps and the start frames of animation clocks. So a game replays
// the same levels, and a test passes a source of its own. Not synchronised: one thread
// draws from it.
using RandomSource = std::mt19937_64;

// The seed of the application's source at every program start.
inline constexpr std::uint64_t kGameSeed = 1;

// A uniform integer in [0, n); n must be positive.
std::int64_t RandomInt(RandomSource& random, std::int64_t n);

// A uniform duration in [0, d) at nanosecond resolution; d must be positive.
std::chrono::nanoseconds RandomDuration(RandomSource& random, std::chrono::nanoseconds d);

}  // namespace game
