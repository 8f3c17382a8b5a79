/*
 * Checks a freshly constructed level, the loss of lives, and the upkeep of the two monster maps.
 * The monster tests share a fixture with one chaser on its way from (3, 3) to (3, 4), and compare
 * pointers to prove that a move keeps the very same object.
 */
#include "game/level.h"

#include <gtest/gtest.h>

#include <memory>

namespace game {
namespace {

// The probes sit on the field's edges: (12, 1) exists but (12, 2) does not, because even rows end
// at column 11.
TEST(FreshLevel, HasTheFullFieldAndNothingPlaced) {
  const Level level;
  EXPECT_EQ(level.Tiles.Size(), 138u);
  EXPECT_TRUE(level.Tiles.Contains({12, 1}));
  EXPECT_FALSE(level.Tiles.Contains({12, 2}));
  EXPECT_TRUE(level.Tiles.Contains({11, 12}));
  EXPECT_FALSE(level.Tiles.Contains({1, 13}));
  EXPECT_FALSE(level.Tiles.Contains({0, 1}));
  for (const auto& [p, tile] : level.Tiles) {
    EXPECT_FALSE(tile.Hole || tile.Star || tile.Heart) << p.X << "," << p.Y;
  }
  EXPECT_EQ(level.Player, (geom::Point{1, 1}));
  EXPECT_EQ(level.Lives, 3);
  EXPECT_EQ(level.Stars, 0);
  EXPECT_EQ(level.StarsCollected, 0);
  EXPECT_EQ(level.Score, 0);
  EXPECT_EQ(level.Difficulty, 0);
  EXPECT_FALSE(level.GameOver);
  EXPECT_TRUE(level.Monsters.empty());
  EXPECT_TRUE(level.MonsterTargets.empty());
  EXPECT_EQ(level.Bounds.Min, (geom::Point{1, 1}));
  // Max is exclusive, so 12 columns and 12 rows starting at 1 end at 13.
  EXPECT_EQ(level.Bounds.Max, (geom::Point{13, 13}));
}

TEST(Level, LoseLifeEndsTheGameAtZero) {
  Level level;
  level.Lives = 2;
  level.LoseLife();
  EXPECT_EQ(level.Lives, 1);
  EXPECT_FALSE(level.GameOver);
  level.LoseLife();
  EXPECT_EQ(level.Lives, 0);
  EXPECT_TRUE(level.GameOver);
}

class MonsterBookkeeping : public testing::Test {
 protected:
  void SetUp() override {
    auto monster = std::make_unique<ChasingMonster>();
    // Taken before the std::move below, which leaves `monster` null.
    chaser_ = monster.get();
    level_.Monsters[{3, 3}] = std::move(monster);
    level_.MonsterTargets[{3, 3}] = {3, 4};
  }

  Level level_;
  // Does not own the monster; after DestroyMonster it dangles and may not be dereferenced.
  Monster* chaser_ = nullptr;
};

TEST_F(MonsterBookkeeping, DestroyRemovesTheMonsterAndItsTarget) {
  level_.DestroyMonster({3, 3});
  EXPECT_TRUE(level_.Monsters.empty());
  EXPECT_TRUE(level_.MonsterTargets.empty());
  level_.DestroyMonster({3, 3});  // nothing left to remove
  EXPECT_TRUE(level_.Monsters.empty());
}

TEST_F(MonsterBookkeeping, MoveCarriesTheSameMonsterAndEndsItsMove) {
  level_.MoveMonster({3, 3}, {3, 4});
  EXPECT_FALSE(level_.Monsters.contains({3, 3}));
  EXPECT_TRUE(level_.MonsterTargets.empty());
  ASSERT_TRUE(level_.Monsters.contains({3, 4}));
  EXPECT_EQ(level_.Monsters.at({3, 4}).get(), chaser_);
}

// With `from` equal to `to`, erasing the old entry after storing the new one would lose the
// monster.
TEST_F(MonsterBookkeeping, MoveOntoItsOwnTileKeepsTheMonster) {
  level_.MoveMonster({3, 3}, {3, 3});
  ASSERT_TRUE(level_.Monsters.contains({3, 3}));
  EXPECT_EQ(level_.Monsters.at({3, 3}).get(), chaser_);
  EXPECT_TRUE(level_.MonsterTargets.empty());
}

}  // namespace
}  // namespace game
