/*
 * Checks that draws repeat once the source is reseeded and stay within their half-open ranges.
 * Draws takes the source by reference, so each call continues where the last one stopped.
 */
#include "game/random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace game {
namespace {

std::vector<std::int64_t> Draws(RandomSource& random, int count, std::int64_t n) {
  std::vector<std::int64_t> values;
  for (int i = 0; i < count; ++i) values.push_back(RandomInt(random, n));
  return values;
}

TEST(Random, ReseedingRepeatsTheSequence) {
  RandomSource random(7);
  std::vector<std::int64_t> first = Draws(random, 20, 1000);
  random.seed(7);
  EXPECT_EQ(Draws(random, 20, 1000), first);
}

TEST(Random, IntegersCoverTheWholeHalfOpenRange) {
  RandomSource random(kGameSeed);
  std::set<std::int64_t> seen;
  for (std::int64_t value : Draws(random, 400, 4)) {
    ASSERT_GE(value, 0);
    ASSERT_LT(value, 4);
    seen.insert(value);
  }
  // The chance that 400 draws miss one of the four values is about 4 * (3/4)^400, practically
  // none.
  EXPECT_EQ(seen.size(), 4u);
  EXPECT_EQ(RandomInt(random, 1), 0);
}

TEST(Random, DurationsStayBelowTheBound) {
  RandomSource random(kGameSeed);
  const std::chrono::nanoseconds bound = std::chrono::milliseconds(50);
  for (int i = 0; i < 200; ++i) {
    std::chrono::nanoseconds d = RandomDuration(random, bound);
    ASSERT_GE(d.count(), 0);
    ASSERT_LT(d, bound);
  }
  // A bound of one nanosecond leaves zero as the only result.
  EXPECT_EQ(RandomDuration(random, std::chrono::nanoseconds(1)).count(), 0);
}

}  // namespace
}  // namespace game
