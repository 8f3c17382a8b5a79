/*
 * Checks how the monsters pick their next tile through FindTarget, given a level, the monster's
 * position and a random source. The tests place obstacles in a Level by hand: items as tile flags,
 * standing monsters in Monsters, and reservations in MonsterTargets, keyed by the tile the monster
 * is leaving. An empty result means the monster rests. FindTarget can also change the monster, as
 * the walker's Direction shows, so each straight-walking case builds a fresh one.
 */
#include "game/monster.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/level.h"
#include "game/random.h"

namespace game {
namespace {

enum class Block { None, Ahead, Behind, Both };

struct StraightCase {
  const char* Name;
  geom::Point At;
  Direction Facing;
  Block Blocked;
  std::optional<geom::Point> Target;
  Direction FacingAfter;
};

TEST(StraightWalkingMonster, WalksOnOrTurnsAround) {
  // (5, 5) faces up-right towards (5, 4); behind it lies (4, 6).
  const StraightCase cases[] = {
      {"free way on", {5, 5}, kDirectionUpRight, Block::None, geom::Point{5, 4}, kDirectionUpRight},
      {"blocked ahead",
       {5, 5},
       kDirectionUpRight,
       Block::Ahead,
       geom::Point{4, 6},
       kDirectionDownLeft},
      {"blocked behind only",
       {5, 5},
       kDirectionUpRight,
       Block::Behind,
       geom::Point{5, 4},
       kDirectionUpRight},
      {"blocked both ways",
       {5, 5},
       kDirectionUpRight,
       Block::Both,
       std::nullopt,
       kDirectionUpRight},
      {"facing off the field",
       {1, 1},
       kDirectionUpLeft,
       Block::None,
       geom::Point{1, 2},
       kDirectionDownRight},
  };
  for (const StraightCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Level level;
    const geom::Point ahead = AdjacentPosition(c.At, c.Facing);
    const geom::Point behind = AdjacentPosition(c.At, c.Facing.Reverse());
    if (c.Blocked == Block::Ahead || c.Blocked == Block::Both) {
      // Ahead is closed by a monster and behind by a heart, so the cases cover two kinds of
      // obstacle.
      level.Monsters[ahead] = std::make_unique<ChasingMonster>();
    }
    if (c.Blocked == Block::Behind || c.Blocked == Block::Both) {
      level.Tiles.Find(behind)->Heart = true;
    }
    StraightWalkingMonster monster(c.Facing);
    RandomSource random;
    EXPECT_EQ(monster.FindTarget(level, c.At, random), c.Target);
    EXPECT_EQ(monster.Direction, c.FacingAfter);
  }
}

// (5, 5) with every neighbour taken: stars below, a monster and a reservation above.
Level BoxedIn() {
  Level level;
  level.Tiles.Find({5, 6})->Star = true;
  level.Tiles.Find({4, 6})->Heart = true;
  level.Monsters[{4, 4}] = std::make_unique<ChasingMonster>();
  level.Monsters[{8, 8}] = std::make_unique<ChasingMonster>();
  // The monster at (8, 8) only lends its reservation: it keeps (5, 4) closed although nobody
  // stands there.
  level.MonsterTargets[{8, 8}] = {5, 4};
  return level;
}

TEST(RandomWalkingMonster, RestsAfterFiveRefusedDraws) {
  Level level = BoxedIn();
  RandomWalkingMonster monster;
  RandomSource random(11);
  EXPECT_FALSE(monster.FindTarget(level, {5, 5}, random));
  // This draw depends on how far FindTarget advanced the source. Replaying the seed with five
  // discarded directions must lead to the same value, so a sixth draw or an early stop shows up.
  const std::int64_t next = RandomInt(random, 1'000'000);

  random.seed(11);
  for (int i = 0; i < 5; ++i) RandomDirection(random);
  EXPECT_EQ(RandomInt(random, 1'000'000), next) << "the monster drew a different number of times";
}

TEST(RandomWalkingMonster, OnlyEverTakesAFreeStep) {
  Level level = BoxedIn();
  level.Tiles.Find({4, 6})->Heart = false;  // the one way out
  RandomWalkingMonster monster;
  RandomSource random(5);
  int moved = 0;
  for (int i = 0; i < 200; ++i) {
    std::optional<geom::Point> target = monster.FindTarget(level, {5, 5}, random);
    if (!target) continue;
    EXPECT_EQ(*target, (geom::Point{4, 6}));
    ++moved;
  }
  // Five draws miss the one free direction with probability (3/4)^5, about one in four.
  EXPECT_GT(moved, 100);
  // If all 200 tries moved, the monster would be drawing until it found the free step; about 153
  // moves are expected.
  EXPECT_LT(moved, 200);
}

TEST(ChasingMonster, StepsTowardsThePlayer) {
  Level level;
  ChasingMonster monster;
  RandomSource random;
  // From (1, 3) the only step up leads through (1, 2).
  EXPECT_EQ(monster.FindTarget(level, {1, 3}, random), (geom::Point{1, 2}));
  // Next to the player the first step is the player's own tile.
  EXPECT_EQ(monster.FindTarget(level, {1, 2}, random), (geom::Point{1, 1}));
}

TEST(ChasingMonster, RestsWhenTheFirstStepIsTaken) {
  ChasingMonster monster;
  RandomSource random;
  Level standing;
  // (1, 1) is both the player's tile and the first step from (1, 2), so this monster closes the
  // whole route.
  standing.Monsters[{1, 1}] = std::make_unique<RandomWalkingMonster>();
  EXPECT_FALSE(monster.FindTarget(standing, {1, 2}, random));

  Level reserved;
  reserved.Monsters[{2, 3}] = std::make_unique<RandomWalkingMonster>();
  // Here (1, 1) is closed by the reservation alone; the monster holding it stands at (2, 3), off
  // the route.
  reserved.MonsterTargets[{2, 3}] = {1, 1};
  EXPECT_FALSE(monster.FindTarget(reserved, {1, 2}, random));
}

// Row 6 walled off by stars, by hearts, or by both in turn: the route never crosses it.
TEST(ChasingMonster, NeverCrossesAStarOrAHeart) {
  enum class Wall { Stars, Hearts, Mixed };
  for (Wall wall : {Wall::Stars, Wall::Hearts, Wall::Mixed}) {
    SCOPED_TRACE(static_cast<int>(wall));
    Level level;
    for (std::int64_t x = 1; x <= 11; ++x) {
      Tile& tile = *level.Tiles.Find({x, 6});
      // Mixed gives stars at even x and hearts at odd x, so (7, 6) holds a heart there.
      const bool star = wall == Wall::Stars || (wall == Wall::Mixed && x % 2 == 0);
      tile.Star = star;
      tile.Heart = !star;
    }
    ChasingMonster monster;
    RandomSource random;
    // Each step changes the row by one, so a way from row 10 to the player in row 1 must pass row
    // 6.
    EXPECT_FALSE(monster.FindTarget(level, {5, 10}, random));
    // With one gone the way through it opens.
    Tile& gap = *level.Tiles.Find({7, 6});
    gap.Star = false;
    gap.Heart = false;
    EXPECT_TRUE(monster.FindTarget(level, {5, 10}, random));
  }
}

}  // namespace
}  // namespace game
