#include "game/random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace game {
namespace {

std::vector<std::int64_t> Draws(int count, std::int64_t n) {
  std::vector<std::int64_t> values;
  for (int i = 0; i < count; ++i) values.push_back(RandomInt(n));
  return values;
}

TEST(Random, ReseedingRepeatsTheSequence) {
  SeedRandom(7);
  std::vector<std::int64_t> first = Draws(20, 1000);
  SeedRandom(7);
  EXPECT_EQ(Draws(20, 1000), first);
}

TEST(Random, IntegersCoverTheWholeHalfOpenRange) {
  SeedRandom(1);
  std::set<std::int64_t> seen;
  for (std::int64_t value : Draws(400, 4)) {
    ASSERT_GE(value, 0);
    ASSERT_LT(value, 4);
    seen.insert(value);
  }
  EXPECT_EQ(seen.size(), 4u);
  EXPECT_EQ(RandomInt(1), 0);
}

TEST(Random, DurationsStayBelowTheBound) {
  SeedRandom(1);
  const std::chrono::nanoseconds bound = std::chrono::milliseconds(50);
  for (int i = 0; i < 200; ++i) {
    std::chrono::nanoseconds d = RandomDuration(bound);
    ASSERT_GE(d.count(), 0);
    ASSERT_LT(d, bound);
  }
  EXPECT_EQ(RandomDuration(std::chrono::nanoseconds(1)).count(), 0);
}

}  // namespace
}  // namespace game
