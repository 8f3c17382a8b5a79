#include "game/tiles.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "game/level.h"
#include "game/random.h"

namespace game {
namespace {

struct MoveCase {
  bool FromHole;
  bool ToHole;
  Direction D;
  bool Allowed;
};

TEST(TilesCanMove, HolesBlockOnlyTheDeepStep) {
  // (3, 5) is an odd row: its neighbours below are (3, 6) and (2, 6), above (2, 4) and (3, 4).
  const MoveCase cases[] = {
      {false, false, kDirectionDownRight, true}, {false, true, kDirectionDownRight, false},
      {true, false, kDirectionDownRight, true},  {true, true, kDirectionDownRight, true},
      {false, false, kDirectionDownLeft, true},  {false, true, kDirectionDownLeft, false},
      {true, false, kDirectionDownLeft, true},   {true, true, kDirectionDownLeft, true},
      {false, false, kDirectionUpLeft, true},    {false, true, kDirectionUpLeft, true},
      {true, false, kDirectionUpLeft, false},    {true, true, kDirectionUpLeft, true},
      {false, false, kDirectionUpRight, true},   {false, true, kDirectionUpRight, true},
      {true, false, kDirectionUpRight, false},   {true, true, kDirectionUpRight, true},
  };
  const geom::Point from{3, 5};
  for (const MoveCase& c : cases) {
    Tiles tiles = Level().Tiles;
    const geom::Point to = AdjacentPosition(from, c.D);
    tiles.Find(from)->Hole = c.FromHole;
    tiles.Find(to)->Hole = c.ToHole;
    std::optional<geom::Point> moved = tiles.CanMove(from, c.D);
    SCOPED_TRACE(testing::Message() << "from hole " << c.FromHole << ", to hole " << c.ToHole
                                    << ", direction " << c.D.Value());
    EXPECT_EQ(moved.has_value(), c.Allowed);
    if (moved) {
      EXPECT_EQ(*moved, to);
    }
  }
}

TEST(TilesCanMove, StopsAtTheBorder) {
  const Tiles tiles = Level().Tiles;
  EXPECT_EQ(tiles.CanMove({1, 1}, kDirectionDownRight), (geom::Point{1, 2}));
  EXPECT_FALSE(tiles.CanMove({1, 1}, kDirectionDownLeft));  // (0, 2)
  EXPECT_FALSE(tiles.CanMove({1, 1}, kDirectionUpLeft));
  EXPECT_FALSE(tiles.CanMove({1, 1}, kDirectionUpRight));
  EXPECT_FALSE(tiles.CanMove({12, 1}, kDirectionDownRight));  // (12, 2) is not a tile
  EXPECT_EQ(tiles.CanMove({12, 1}, kDirectionDownLeft), (geom::Point{11, 2}));
  EXPECT_FALSE(tiles.CanMove({5, 12}, kDirectionDownRight));
}

// The positions just past each side of the field (X 1 to 12, Y 1 to 12) are no tiles: the
// grid behind the field must not take one past a row's end for the next row's start.
TEST(Tiles, NoPositionJustPastASideIsATile) {
  const Tiles tiles = Level().Tiles;
  for (std::int64_t i = 0; i <= 13; ++i) {
    for (geom::Point p :
         {geom::Point{i, 0}, geom::Point{i, 13}, geom::Point{0, i}, geom::Point{13, i}}) {
      EXPECT_FALSE(tiles.Contains(p)) << p.X << "," << p.Y;
      EXPECT_EQ(tiles.Find(p), nullptr) << p.X << "," << p.Y;
    }
  }
  // Even rows end at 11: their twelfth place is off the field too.
  EXPECT_EQ(tiles.Find({12, 2}), nullptr);
  EXPECT_NE(tiles.Find({12, 1}), nullptr);
}

TEST(TilesCanMove, EveryStepCanBeWalkedBack) {
  RandomSource random(3);
  Tiles tiles = Level().Tiles;
  for (auto& [p, tile] : tiles) tile.Hole = RandomInt(random, 2) == 0;
  for (const auto& [p, tile] : tiles) {
    for (Direction d : kDirections) {
      const geom::Point q = AdjacentPosition(p, d);
      if (!tiles.Contains(q)) continue;
      EXPECT_EQ(tiles.CanMove(p, d).has_value(), tiles.CanMove(q, d.Reverse()).has_value())
          << p.X << "," << p.Y << " direction " << d.Value();
    }
  }
}

TEST(Tiles, CopiesAreIndependentFields) {
  Tiles original = Level().Tiles;
  Tiles copy = original;
  copy.Find({2, 2})->Hole = true;
  EXPECT_FALSE(original.Find({2, 2})->Hole);
  // The copy's searches see its own holes, not the original's.
  EXPECT_FALSE(copy.CanMove({2, 1}, kDirectionDownRight));
  EXPECT_TRUE(original.CanMove({2, 1}, kDirectionDownRight));
}

TEST(Tiles, MovedFieldKeepsItsTilesAndLeavesAnEmptyOne) {
  Tiles original = Level().Tiles;
  original.Find({2, 2})->Hole = true;
  Tiles moved = std::move(original);
  EXPECT_EQ(moved.Size(), 138u);
  EXPECT_FALSE(moved.CanMove({2, 1}, kDirectionDownRight));
  EXPECT_EQ(original.Size(), 0u);  // a field moved from is empty
  EXPECT_EQ(original.Find({2, 2}), nullptr);
}

}  // namespace
}  // namespace game
