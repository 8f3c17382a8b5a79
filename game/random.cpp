#include "game/random.h"

namespace game {

namespace {
constexpr std::uint64_t kStartSeed = 1;
}

std::mt19937_64& Random() {
  static std::mt19937_64 generator(kStartSeed);
  return generator;
}

void SeedRandom(std::uint64_t seed) {
  Random().seed(seed);
}

std::int64_t RandomInt(std::int64_t n) {
  return std::uniform_int_distribution<std::int64_t>(0, n - 1)(Random());
}

std::chrono::nanoseconds RandomDuration(std::chrono::nanoseconds d) {
  return std::chrono::nanoseconds(RandomInt(d.count()));
}

}  // namespace game
