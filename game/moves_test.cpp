/*
 * Checks a player's step and the rules for where monsters may go, by placing items and monsters on
 * single tiles of a Level and reading its state or answers back. The scoring table runs each case
 * through LevelWith, which prepares the tile (1, 2), and then takes the same step onto it from (1,
 * 1). The monster tests only ask questions of the level, so one level serves many tiles.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/level.h"

namespace game {
namespace {

enum class OnTarget { Nothing, Heart, Star, RestingMonster, LeavingMonster, Hole };

struct StepCase {
  const char* Name;
  OnTarget Target;
  std::int64_t LivesBefore;
  bool Moved;
  // The whole change, step cost included: the plain step gives -1, so the heart's 9 is a gain of
  // 10 less that 1, and the monster's -6 is a penalty of 5 plus the same 1.
  std::int64_t Score;
  std::int64_t Lives;
  std::int64_t StarsCollected;
  bool GameOver;
};

// The player at (1, 1) steps down-right onto (1, 2), which holds what the case says.
Level LevelWith(OnTarget onTarget, std::int64_t lives) {
  Level level;
  level.Lives = lives;
  // Two stars, so that the star case leaves one to collect.
  level.Stars = 2;
  const geom::Point target{1, 2};
  Tile& tile = *level.Tiles.Find(target);
  switch (onTarget) {
    case OnTarget::Nothing:
      break;
    case OnTarget::Heart:
      tile.Heart = true;
      break;
    case OnTarget::Star:
      tile.Star = true;
      break;
    case OnTarget::RestingMonster:
      level.Monsters[target] = std::make_unique<RandomWalkingMonster>();
      break;
    case OnTarget::LeavingMonster:
      level.Monsters[target] = std::make_unique<RandomWalkingMonster>();
      // The monster is still listed in Monsters at (1, 2), and its destination is recorded under
      // that same key.
      level.MonsterTargets[target] = {2, 3};
      break;
    case OnTarget::Hole:
      tile.Hole = true;
      break;
  }
  return level;
}

TEST(MovePlayer, ScoresTheStep) {
  const StepCase cases[] = {
      {"plain step", OnTarget::Nothing, 3, true, -1, 3, 0, false},
      {"heart", OnTarget::Heart, 3, true, 9, 4, 0, false},
      {"star", OnTarget::Star, 3, true, 24, 3, 1, false},
      {"resting monster", OnTarget::RestingMonster, 3, true, -6, 2, 0, false},
      {"monster on its way", OnTarget::LeavingMonster, 3, true, -6, 2, 0, false},
      {"monster takes the last life", OnTarget::RestingMonster, 1, true, -6, 0, 0, true},
      {"cube down into a hole", OnTarget::Hole, 3, false, 0, 3, 0, false},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Level level = LevelWith(c.Target, c.LivesBefore);
    EXPECT_EQ(level.MovePlayer(kDirectionDownRight), c.Moved);
    EXPECT_EQ(level.Player, (c.Moved ? geom::Point{1, 2} : geom::Point{1, 1}));
    EXPECT_EQ(level.Score, c.Score);
    EXPECT_EQ(level.Lives, c.Lives);
    EXPECT_EQ(level.StarsCollected, c.StarsCollected);
    EXPECT_EQ(level.GameOver, c.GameOver);
    const Tile& tile = *level.Tiles.Find({1, 2});
    EXPECT_FALSE(tile.Star || tile.Heart) << "collected items are gone";
    if (c.Moved) {
      EXPECT_TRUE(level.Monsters.empty());
      // A destroyed monster must give up its reservation too, or (2, 3) would stay closed to other
      // monsters.
      EXPECT_TRUE(level.MonsterTargets.empty());
    }
  }
}

// From the corner (1, 1) these three directions all lead off the field; a refused step must not
// even charge the step cost.
TEST(MovePlayer, RefusedStepsChangeNothing) {
  Level level;
  for (Direction d : {kDirectionDownLeft, kDirectionUpLeft, kDirectionUpRight}) {
    EXPECT_FALSE(level.MovePlayer(d)) << d.Value();
  }
  EXPECT_EQ(level.Player, (geom::Point{1, 1}));
  EXPECT_EQ(level.Score, 0);
}

TEST(MovePlayer, LastStarCompletesTheLevel) {
  Level level;
  level.Stars = 2;
  level.StarsCollected = 1;
  level.Tiles.Find({1, 2})->Star = true;
  ASSERT_TRUE(level.MovePlayer(kDirectionDownRight));
  EXPECT_EQ(level.StarsCollected, level.Stars);
}

// A reservation holds back monsters only: the collision check looks at where monsters stand, so
// this step costs its usual 1 and no life.
TEST(MovePlayer, StepsOntoAMonstersDestinationUnpunished) {
  Level level;
  level.Monsters[{2, 3}] = std::make_unique<ChasingMonster>();
  level.MonsterTargets[{2, 3}] = {1, 2};
  ASSERT_TRUE(level.MovePlayer(kDirectionDownRight));
  EXPECT_EQ(level.Lives, 3);
  EXPECT_EQ(level.Score, -1);
  EXPECT_EQ(level.Monsters.size(), 1u);
}

TEST(CanMonsterMoveTo, RefusesItemsMonstersAndReservedTiles) {
  Level level;
  level.Tiles.Find({2, 2})->Star = true;
  level.Tiles.Find({3, 2})->Heart = true;
  level.Monsters[{4, 2}] = std::make_unique<ChasingMonster>();
  level.Monsters[{6, 6}] = std::make_unique<ChasingMonster>();
  // The reserved tile need not adjoin the monster, since the check compares destinations only.
  level.MonsterTargets[{6, 6}] = {5, 2};
  level.Player = {6, 2};
  const std::pair<geom::Point, bool> cases[] = {
      {{2, 2}, false},  // star
      {{3, 2}, false},  // heart
      {{4, 2}, false},  // another monster stands there
      {{6, 6}, false},  // a monster about to leave still stands there
      {{5, 2}, false},  // a monster is on its way there
      {{6, 2}, true},   // the player's tile
      {{7, 2}, true},
  };
  for (const auto& [to, allowed] : cases) {
    EXPECT_EQ(level.CanMonsterMoveTo(to), allowed) << to.X << "," << to.Y;
  }
}

TEST(CanMonsterMove, AddsTheMonsterRuleToTheMovementRule) {
  Level level;
  level.Tiles.Find({5, 6})->Hole = true;  // below (5, 5), too deep from its cube
  level.Tiles.Find({4, 6})->Star = true;  // the other tile below (5, 5)
  // The movement rule refuses the hole; the star's tile passes that rule and is refused by the
  // monster rule.
  EXPECT_FALSE(level.CanMonsterMove({5, 5}, kDirectionDownRight));
  EXPECT_FALSE(level.CanMonsterMove({5, 5}, kDirectionDownLeft));
  EXPECT_EQ(level.CanMonsterMove({5, 5}, kDirectionUpRight), (geom::Point{5, 4}));
  EXPECT_FALSE(level.CanMonsterMove({1, 1}, kDirectionUpLeft));  // off the field
}

}  // namespace
}  // namespace game
