#pragma once

#include <chrono>
#include <cstdint>
#include <random>

namespace game {

// The one pseudo-random source of the game: level generation, the random-walking monster,
// the pauses between monster steps and the start frames of animation clocks all draw from
// it. It starts from the seed 1 at every program start, so a game replays the same levels.
// It is not synchronised: use it on the loop thread only.
std::mt19937_64& Random();

// Puts the source back to a known state; tests call it before they rely on a sequence.
void SeedRandom(std::uint64_t seed);

// A uniform integer in [0, n); n must be positive.
std::int64_t RandomInt(std::int64_t n);

// A uniform duration in [0, d) at nanosecond resolution; d must be positive.
std::chrono::nanoseconds RandomDuration(std::chrono::nanoseconds d);

}  // namespace game
