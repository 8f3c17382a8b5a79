#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <unordered_set>
#include <vector>

#include "game/level.h"
#include "game/random.h"

namespace game {
namespace {

using PointSet = std::unordered_set<geom::Point>;

struct Row {
  std::int64_t difficulty;
  std::int64_t inversed;
  std::int64_t hearts;
  std::int64_t monsters;
  std::size_t starsFrom;     // lowest candidate index a star or heart may take
  std::size_t monstersFrom;  // lowest candidate index a monster may take
};

const Row kRows[] = {
    {0, 0, 3, 2, 4, 54},     {1, 0, 2, 2, 4, 53},     {2, 1, 2, 2, 5, 53},
    {5, 3, 2, 2, 6, 51},     {10, 6, 2, 2, 9, 49},    {13, 8, 2, 3, 10, 47},
    {25, 17, 2, 4, 16, 41},  {50, 34, 2, 6, 29, 29},  {51, 35, 1, 6, 29, 28},
    {100, 69, 1, 10, 54, 4}, {150, 69, 0, 14, 54, 4}, {200, 69, 0, 18, 54, 4},
};

// The distance from the player's start of every tile of a fresh field, and the same values
// in ascending order: the distance found at each index of the candidate list, whatever the
// order among tiles at equal distance.
struct FreshDistances {
  Tiles::StepCounts byTile = NewLevel().Tiles.Distances({1, 1});
  std::vector<std::int64_t> sorted = [this] {
    std::vector<std::int64_t> values;
    for (const auto& [p, steps] : byTile) values.push_back(steps);
    std::sort(values.begin(), values.end());
    return values;
  }();

  // Tiles placed from index `from` on lie no nearer than that index, and at its distance on
  // no more tiles than the list holds there from that index on. Gives whether one of them
  // lies at exactly that distance.
  bool expectFrom(const PointSet& placed, std::size_t from, const char* what) const {
    const std::int64_t nearest = sorted[from];
    const auto atNearest = static_cast<std::size_t>(
        std::count(sorted.begin() + static_cast<std::ptrdiff_t>(from), sorted.end(), nearest));
    std::size_t placedAtNearest = 0;
    for (geom::Point p : placed) {
      EXPECT_GE(byTile.at(p), nearest) << what << " at " << p.X << "," << p.Y;
      if (byTile.at(p) == nearest) ++placedAtNearest;
    }
    EXPECT_LE(placedAtNearest, atNearest) << what;
    return placedAtNearest > 0;
  }
};

struct Placement {
  PointSet holes;
  PointSet stars;
  PointSet hearts;
  PointSet items;  // stars and hearts
  PointSet monsters;
};

Placement placementOf(const Level& level) {
  Placement placed;
  for (const auto& [p, tile] : level.Tiles) {
    if (tile.Inversed) placed.holes.insert(p);
    if (tile.Star) placed.stars.insert(p);
    if (tile.Heart) placed.hearts.insert(p);
    if (tile.Star || tile.Heart) placed.items.insert(p);
    EXPECT_FALSE(tile.Star && tile.Heart) << p.X << "," << p.Y;
  }
  for (const auto& [p, monster] : level.Monsters) {
    EXPECT_TRUE(level.Tiles.Contains(p));
    EXPECT_FALSE(placed.items.contains(p)) << "monster on an item at " << p.X << "," << p.Y;
    placed.monsters.insert(p);
  }
  return placed;
}

Level generated(std::int64_t difficulty, std::int64_t stars = 5) {
  Level level = NewLevel();
  level.Randomize(difficulty, stars);
  return level;
}

TEST(Randomize, EveryDifficultyGetsItsQuantitiesAndKeepsTheRules) {
  const FreshDistances distances;
  for (const Row& row : kRows) {
    for (std::uint64_t seed = 1; seed <= 25; ++seed) {
      SCOPED_TRACE(testing::Message() << "difficulty " << row.difficulty << ", seed " << seed);
      SeedRandom(seed);
      const Level level = generated(row.difficulty);
      const Placement placed = placementOf(level);
      EXPECT_EQ(level.Difficulty, row.difficulty);
      EXPECT_EQ(static_cast<std::int64_t>(placed.holes.size()), row.inversed);
      EXPECT_EQ(level.Stars, 5);
      EXPECT_EQ(placed.stars.size(), 5u);
      EXPECT_EQ(static_cast<std::int64_t>(placed.hearts.size()), row.hearts);
      EXPECT_EQ(static_cast<std::int64_t>(placed.monsters.size()), row.monsters);
      EXPECT_TRUE(level.MonsterTargets.empty());
      EXPECT_TRUE(level.Tiles.AllReachable(level.Player));
      distances.expectFrom(placed.holes, 4, "hole");
      distances.expectFrom(placed.items, row.starsFrom, "star or heart");
      distances.expectFrom(placed.monsters, row.monstersFrom, "monster");
    }
  }
}

TEST(Randomize, OverManySeedsEveryPlacementReachesItsLowestAllowedIndex) {
  const FreshDistances distances;
  for (const Row& row : kRows) {
    SCOPED_TRACE(testing::Message() << "difficulty " << row.difficulty);
    bool holeAtLowest = row.inversed == 0, itemAtLowest = false, monsterAtLowest = false;
    for (std::uint64_t seed = 1; seed <= 400 && !(holeAtLowest && itemAtLowest && monsterAtLowest);
         ++seed) {
      SeedRandom(seed);
      const Placement placed = placementOf(generated(row.difficulty));
      holeAtLowest = distances.expectFrom(placed.holes, 4, "hole") || holeAtLowest;
      itemAtLowest =
          distances.expectFrom(placed.items, row.starsFrom, "star or heart") || itemAtLowest;
      monsterAtLowest =
          distances.expectFrom(placed.monsters, row.monstersFrom, "monster") || monsterAtLowest;
    }
    EXPECT_TRUE(holeAtLowest) << "no hole at index 4";
    EXPECT_TRUE(itemAtLowest) << "no star or heart at index " << row.starsFrom;
    EXPECT_TRUE(monsterAtLowest) << "no monster at index " << row.monstersFrom;
  }
}

TEST(Randomize, NegativeDifficultyCountsAsZero) {
  SeedRandom(2);
  const Level level = generated(-7);
  const Placement placed = placementOf(level);
  EXPECT_EQ(level.Difficulty, 0);
  EXPECT_TRUE(placed.holes.empty());
  EXPECT_EQ(placed.hearts.size(), 3u);
  EXPECT_EQ(placed.monsters.size(), 2u);
}

TEST(Randomize, ZeroStarsMakesALevelThatIsAlreadyComplete) {
  SeedRandom(2);
  const Level level = generated(3, 0);
  EXPECT_EQ(level.Stars, 0);
  EXPECT_TRUE(placementOf(level).stars.empty());
  EXPECT_EQ(level.StarsCollected, level.Stars);
}

TEST(Randomize, StopsPlacingMonstersWhenTheFieldIsFull) {
  const FreshDistances distances;
  // From difficulty 1600 on more monsters are due than the 129 free candidates.
  for (std::int64_t difficulty : {1600, 5000}) {
    SCOPED_TRACE(difficulty);
    SeedRandom(4);
    const Level level = generated(difficulty);
    const Placement placed = placementOf(level);
    EXPECT_EQ(placed.holes.size(), 69u);
    EXPECT_EQ(placed.stars.size(), 5u);
    EXPECT_TRUE(placed.hearts.empty());
    EXPECT_EQ(placed.monsters.size(), 129u);
    EXPECT_TRUE(level.Tiles.AllReachable(level.Player));
    EXPECT_TRUE(distances.expectFrom(placed.monsters, 4, "monster"))
        << "the nearest allowed tiles are taken";
  }
}

TEST(Randomize, StopsPlacingStarsWhenTheFieldIsFull) {
  SeedRandom(4);
  const Level level = generated(0, 500);
  const Placement placed = placementOf(level);
  EXPECT_EQ(placed.stars.size(), 134u);
  EXPECT_EQ(level.Stars, 134);
  EXPECT_TRUE(placed.hearts.empty());
  EXPECT_TRUE(placed.monsters.empty());
}

struct Shares {
  std::int64_t difficulty;
  double straight, random, chasing;  // in percent
  int levels;
};

TEST(Randomize, MonsterKindsFollowTheThresholds) {
  const Shares cases[] = {
      {0, 90, 10, 0, 1000},   {25, 70, 17, 13, 500}, {50, 50, 25, 25, 340},
      {100, 10, 40, 50, 200}, {150, 0, 25, 75, 150},
  };
  for (const Shares& c : cases) {
    SCOPED_TRACE(c.difficulty);
    SeedRandom(static_cast<std::uint64_t>(100 + c.difficulty));
    double counts[3] = {0, 0, 0};
    std::set<std::int64_t> straightDirections;
    double total = 0;
    for (int i = 0; i < c.levels; ++i) {
      const Level level = generated(c.difficulty);
      for (const auto& [p, monster] : level.Monsters) {
        counts[std::to_underlying(monster->Type())] += 1;
        total += 1;
        if (auto* straight = dynamic_cast<const StraightWalkingMonster*>(monster.get())) {
          straightDirections.insert(straight->Direction.Value());
        }
      }
    }
    // At least 2000 monsters each: a share strays by three standard deviations at most
    // (3.5 points), while a wrong threshold moves it by five points or more.
    EXPECT_NEAR(100 * counts[std::to_underlying(MonsterType::StraightWalking)] / total, c.straight,
                3.5);
    EXPECT_NEAR(100 * counts[std::to_underlying(MonsterType::RandomWalking)] / total, c.random,
                3.5);
    EXPECT_NEAR(100 * counts[std::to_underlying(MonsterType::Chasing)] / total, c.chasing, 3.5);
    if (c.straight > 0) {
      EXPECT_EQ(straightDirections.size(), 4u);
    }
  }
}

TEST(Randomize, FromDifficulty200EveryMonsterChases) {
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    SeedRandom(seed);
    for (const auto& [p, monster] : generated(200).Monsters) {
      EXPECT_EQ(monster->Type(), MonsterType::Chasing);
    }
  }
}

}  // namespace
}  // namespace game
