/*
 * Draws uniform integers and durations below a given bound.
 */
#include "game/random.h"

namespace game {

std::int64_t RandomInt(RandomSource& random, std::int64_t n) {
  // The distribution includes both ends, hence n - 1.
  return std::uniform_int_distribution<std::int64_t>(0, n - 1)(random);
}

std::chrono::nanoseconds RandomDuration(RandomSource& random, std::chrono::nanoseconds d) {
  return std::chrono::nanoseconds(RandomInt(random, d.count()));
}

}  // namespace game
