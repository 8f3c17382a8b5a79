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
  std::int64_t Difficulty;
  std::int64_t Holes;
  std::int64_t Hearts;
  std::int64_t Monsters;
  std::size_t StarsFrom;     // lowest candidate index a star or heart may take
  std::size_t MonstersFrom;  // lowest candidate index a monster may take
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
  Tiles::StepCounts ByTile = Level().Tiles.Distances({1, 1});
  std::vector<std::int64_t> Sorted = [this] {
    std::vector<std::int64_t> values;
    for (const auto& [p, steps] : ByTile) values.push_back(steps);
    std::sort(values.begin(), values.end());
    return values;
  }();

  // Tiles placed from index `from` on lie no nearer than that index, and at its distance on
  // no more tiles than the list holds there from that index on. Gives whether one of them
  // lies at exactly that distance.
  bool ExpectFrom(const PointSet& placed, std::size_t from, const char* what) const {
    const std::int64_t nearest = Sorted[from];
    const auto atNearest = static_cast<std::size_t>(
        std::count(Sorted.begin() + static_cast<std::ptrdiff_t>(from), Sorted.end(), nearest));
    std::size_t placedAtNearest = 0;
    for (geom::Point p : placed) {
      EXPECT_GE(ByTile.at(p), nearest) << what << " at " << p.X << "," << p.Y;
      if (ByTile.at(p) == nearest) ++placedAtNearest;
    }
    EXPECT_LE(placedAtNearest, atNearest) << what;
    return placedAtNearest > 0;
  }
};

struct Placement {
  PointSet Holes;
  PointSet Stars;
  PointSet Hearts;
  PointSet Items;  // stars and hearts
  PointSet Monsters;
};

Placement PlacementOf(const Level& level) {
  Placement placed;
  for (const auto& [p, tile] : level.Tiles) {
    if (tile.Hole) placed.Holes.insert(p);
    if (tile.Star) placed.Stars.insert(p);
    if (tile.Heart) placed.Hearts.insert(p);
    if (tile.Star || tile.Heart) placed.Items.insert(p);
    EXPECT_FALSE(tile.Star && tile.Heart) << p.X << "," << p.Y;
  }
  for (const auto& [p, monster] : level.Monsters) {
    EXPECT_TRUE(level.Tiles.Contains(p));
    EXPECT_FALSE(placed.Items.contains(p)) << "monster on an item at " << p.X << "," << p.Y;
    placed.Monsters.insert(p);
  }
  return placed;
}

Level Generated(RandomSource& random, std::int64_t difficulty, std::int64_t stars = 5) {
  Level level;
  level.Randomize(difficulty, stars, random);
  return level;
}

TEST(Randomize, EveryDifficultyGetsItsQuantitiesAndKeepsTheRules) {
  const FreshDistances distances;
  for (const Row& row : kRows) {
    for (std::uint64_t seed = 1; seed <= 25; ++seed) {
      SCOPED_TRACE(testing::Message() << "difficulty " << row.Difficulty << ", seed " << seed);
      RandomSource random(seed);
      const Level level = Generated(random, row.Difficulty);
      const Placement placed = PlacementOf(level);
      EXPECT_EQ(level.Difficulty, row.Difficulty);
      EXPECT_EQ(static_cast<std::int64_t>(placed.Holes.size()), row.Holes);
      EXPECT_EQ(level.Stars, 5);
      EXPECT_EQ(placed.Stars.size(), 5u);
      EXPECT_EQ(static_cast<std::int64_t>(placed.Hearts.size()), row.Hearts);
      EXPECT_EQ(static_cast<std::int64_t>(placed.Monsters.size()), row.Monsters);
      EXPECT_TRUE(level.MonsterTargets.empty());
      EXPECT_TRUE(level.Tiles.AllReachable(level.Player));
      distances.ExpectFrom(placed.Holes, 4, "hole");
      distances.ExpectFrom(placed.Items, row.StarsFrom, "star or heart");
      distances.ExpectFrom(placed.Monsters, row.MonstersFrom, "monster");
    }
  }
}

TEST(Randomize, OverManySeedsEveryPlacementReachesItsLowestAllowedIndex) {
  const FreshDistances distances;
  for (const Row& row : kRows) {
    SCOPED_TRACE(testing::Message() << "difficulty " << row.Difficulty);
    bool holeAtLowest = row.Holes == 0, itemAtLowest = false, monsterAtLowest = false;
    for (std::uint64_t seed = 1; seed <= 400 && !(holeAtLowest && itemAtLowest && monsterAtLowest);
         ++seed) {
      RandomSource random(seed);
      const Placement placed = PlacementOf(Generated(random, row.Difficulty));
      holeAtLowest = distances.ExpectFrom(placed.Holes, 4, "hole") || holeAtLowest;
      itemAtLowest =
          distances.ExpectFrom(placed.Items, row.StarsFrom, "star or heart") || itemAtLowest;
      monsterAtLowest =
          distances.ExpectFrom(placed.Monsters, row.MonstersFrom, "monster") || monsterAtLowest;
    }
    EXPECT_TRUE(holeAtLowest) << "no hole at index 4";
    EXPECT_TRUE(itemAtLowest) << "no star or heart at index " << row.StarsFrom;
    EXPECT_TRUE(monsterAtLowest) << "no monster at index " << row.MonstersFrom;
  }
}

TEST(Randomize, NegativeDifficultyCountsAsZero) {
  RandomSource random(2);
  const Level level = Generated(random, -7);
  const Placement placed = PlacementOf(level);
  EXPECT_EQ(level.Difficulty, 0);
  EXPECT_TRUE(placed.Holes.empty());
  EXPECT_EQ(placed.Hearts.size(), 3u);
  EXPECT_EQ(placed.Monsters.size(), 2u);
}

TEST(Randomize, ZeroStarsMakesALevelThatIsAlreadyComplete) {
  RandomSource random(2);
  const Level level = Generated(random, 3, 0);
  EXPECT_EQ(level.Stars, 0);
  EXPECT_TRUE(PlacementOf(level).Stars.empty());
  EXPECT_EQ(level.StarsCollected, level.Stars);
}

TEST(Randomize, StopsPlacingMonstersWhenTheFieldIsFull) {
  const FreshDistances distances;
  // From difficulty 1600 on more monsters are due than the 129 free candidates.
  for (std::int64_t difficulty : {1600, 5000}) {
    SCOPED_TRACE(difficulty);
    RandomSource random(4);
    const Level level = Generated(random, difficulty);
    const Placement placed = PlacementOf(level);
    EXPECT_EQ(placed.Holes.size(), 69u);
    EXPECT_EQ(placed.Stars.size(), 5u);
    EXPECT_TRUE(placed.Hearts.empty());
    EXPECT_EQ(placed.Monsters.size(), 129u);
    EXPECT_TRUE(level.Tiles.AllReachable(level.Player));
    EXPECT_TRUE(distances.ExpectFrom(placed.Monsters, 4, "monster"))
        << "the nearest allowed tiles are taken";
  }
}

TEST(Randomize, StopsPlacingStarsWhenTheFieldIsFull) {
  RandomSource random(4);
  const Level level = Generated(random, 0, 500);
  const Placement placed = PlacementOf(level);
  EXPECT_EQ(placed.Stars.size(), 134u);
  EXPECT_EQ(level.Stars, 134);
  EXPECT_TRUE(placed.Hearts.empty());
  EXPECT_TRUE(placed.Monsters.empty());
}

struct Shares {
  std::int64_t Difficulty;
  double Straight, Random, Chasing;  // in percent
  int Levels;
};

TEST(Randomize, MonsterKindsFollowTheThresholds) {
  const Shares cases[] = {
      {0, 90, 10, 0, 1000},   {25, 70, 17, 13, 500}, {50, 50, 25, 25, 340},
      {100, 10, 40, 50, 200}, {150, 0, 25, 75, 150},
  };
  for (const Shares& c : cases) {
    SCOPED_TRACE(c.Difficulty);
    RandomSource random(static_cast<std::uint64_t>(100 + c.Difficulty));
    double counts[3] = {0, 0, 0};
    std::set<std::int64_t> straightDirections;
    double total = 0;
    for (int i = 0; i < c.Levels; ++i) {
      const Level level = Generated(random, c.Difficulty);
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
    EXPECT_NEAR(100 * counts[std::to_underlying(MonsterType::StraightWalking)] / total, c.Straight,
                3.5);
    EXPECT_NEAR(100 * counts[std::to_underlying(MonsterType::RandomWalking)] / total, c.Random,
                3.5);
    EXPECT_NEAR(100 * counts[std::to_underlying(MonsterType::Chasing)] / total, c.Chasing, 3.5);
    if (c.Straight > 0) {
      EXPECT_EQ(straightDirections.size(), 4u);
    }
  }
}

// A column of eight tiles, the gnome at its foot (1, 8): a hole is entered only by a step up
// and never left by one, so the holes must fill the column from the top down. Each hole
// made lets the tile below it be one, though it was refused until then; every seed makes
// the four holes asked for, (1, 1) to (1, 4).
TEST(Randomize, ATileRefusedForAHoleIsTriedAgainOnceAnotherHoleIsMade) {
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    RandomSource random(seed);
    Level level;
    Tiles::Map column;
    for (std::int64_t y = 1; y <= 8; ++y) column.emplace(geom::Point{1, y}, Tile{});
    level.Tiles = Tiles(std::move(column));
    level.Player = {1, 8};
    level.Randomize(100, 0, random);
    EXPECT_EQ(PlacementOf(level).Holes, (PointSet{{1, 1}, {1, 2}, {1, 3}, {1, 4}}));
    EXPECT_TRUE(level.Tiles.AllReachable(level.Player));
  }
}

TEST(Randomize, FromDifficulty200EveryMonsterChases) {
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    RandomSource random(seed);
    for (const auto& [p, monster] : Generated(random, 200).Monsters) {
      EXPECT_EQ(monster->Type(), MonsterType::Chasing);
    }
  }
}

TEST(Levels, AGameStartsAtDifficultyZeroWithFiveStarsAndThreeLives) {
  RandomSource random(6);
  const Level first = FirstLevel(random);
  EXPECT_EQ(first.Difficulty, 0);
  EXPECT_EQ(first.Stars, kStarsPerLevel);
  EXPECT_EQ(PlacementOf(first).Stars.size(), 5u);
  EXPECT_EQ(first.StarsCollected, 0);
  EXPECT_EQ(first.Lives, 3);
  EXPECT_EQ(first.Score, 0);
}

// Only the score and the lives pass from a level to the next; the field, the stars and the
// monsters are new.
TEST(Levels, TheNextLevelIsOneHarderAndCarriesScoreAndLives) {
  RandomSource random(6);
  Level played = FirstLevel(random);
  played.StarsCollected = played.Stars;
  played.Player = {3, 3};
  played.Score = -17;
  played.Lives = 1;
  for (std::int64_t difficulty = 1; difficulty <= 3; ++difficulty) {
    SCOPED_TRACE(difficulty);
    const Level next = NextLevel(played, random);
    EXPECT_EQ(next.Difficulty, difficulty);
    EXPECT_EQ(next.Stars, kStarsPerLevel);
    EXPECT_EQ(PlacementOf(next).Stars.size(), 5u);
    EXPECT_EQ(next.StarsCollected, 0);
    EXPECT_EQ(next.Player, (geom::Point{1, 1}));
    EXPECT_EQ(next.Score, played.Score);
    EXPECT_EQ(next.Lives, played.Lives);
    EXPECT_FALSE(next.GameOver);
    played.Difficulty = next.Difficulty;
  }
}

}  // namespace
}  // namespace game
