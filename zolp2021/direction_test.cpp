/*
 * Pins down how directions move a position on a field whose even rows are shifted half a tile
 * right, so that the column change of a diagonal step depends on the row it starts from. Reversal,
 * the order of the list, the exit on unknown values and the random draw are checked as well.
 */
#include "zolp2021/direction.h"

#include <gtest/gtest.h>

#include <set>

#include "zolp2021/random.h"

namespace zolp2021 {
namespace {

struct AdjacencyCase {
  geom::Point from;
  Direction d;
  geom::Point to;
};

TEST(AdjacentPosition, FollowsTheRowShift) {
  const AdjacencyCase cases[] = {
      // Odd row: the diagonal neighbours below and above are columns x - 1 and x.
      {{5, 3}, DirectionDownRight, {5, 4}},
      {{5, 3}, DirectionDownLeft, {4, 4}},
      {{5, 3}, DirectionUpLeft, {4, 2}},
      {{5, 3}, DirectionUpRight, {5, 2}},
      // Even row, shifted half a tile right: columns x and x + 1.
      {{1, 2}, DirectionDownRight, {2, 3}},
      {{1, 2}, DirectionDownLeft, {1, 3}},
      {{1, 2}, DirectionUpLeft, {1, 1}},
      {{1, 2}, DirectionUpRight, {2, 1}},
      // Off the field is still a position.
      {{1, 1}, DirectionDownLeft, {0, 2}},
      {{1, 1}, DirectionUpLeft, {0, 0}},
  };
  for (const AdjacencyCase& c : cases) {
    EXPECT_EQ(AdjacentPosition(c.from, c.d), c.to)
        << "from " << c.from.X << "," << c.from.Y << " direction " << c.d.Value();
  }
}

TEST(AdjacentPosition, StepAndReverseStepReturnHome) {
  // One start on an odd row and one on an even row. Each step changes the row's parity, so the way
  // back uses the other column rule: {4, 6} down right is {5, 7}, and up left from there is {4,
  // 6}.
  for (geom::Point p : {geom::Point{4, 5}, geom::Point{4, 6}}) {
    for (Direction d : Directions) {
      EXPECT_EQ(AdjacentPosition(AdjacentPosition(p, d), d.Reverse()), p);
    }
  }
}

TEST(Direction, ReverseIsTheOppositeStep) {
  EXPECT_EQ(DirectionDownRight.Reverse(), DirectionUpLeft);
  EXPECT_EQ(DirectionDownLeft.Reverse(), DirectionUpRight);
  EXPECT_EQ(DirectionUpLeft.Reverse(), DirectionDownRight);
  EXPECT_EQ(DirectionUpRight.Reverse(), DirectionDownLeft);
}

TEST(Direction, ListedInSearchOrder) {
  for (std::size_t i = 0; i < Directions.size(); ++i) {
    // Ties each value to its index, so reordering the list or renumbering the directions fails
    // here.
    EXPECT_EQ(Directions[i].Value(), static_cast<std::int64_t>(i));
  }
}

TEST(DirectionDeathTest, UnknownDirectionsEndTheProgram) {
  // 4 and -1 lie just outside the valid values 0 to 3. EXPECT_EXIT runs the statement in a child
  // process, so the exit does not end the test run.
  EXPECT_EXIT(AdjacentPosition({1, 1}, Direction(4)), testing::ExitedWithCode(1),
              "invalid direction");
  EXPECT_EXIT(AdjacentPosition({1, 1}, Direction(-1)), testing::ExitedWithCode(1),
              "invalid direction");
  EXPECT_EXIT(Direction(4).Reverse(), testing::ExitedWithCode(1), "direction not supported");
}

TEST(RandomDirection, DrawsEveryDirection) {
  SeedRandom(1);
  std::set<std::int64_t> seen;
  for (int i = 0; i < 100; ++i) seen.insert(RandomDirection().Value());
  // Comparing the whole set also fails on a value outside 0 to 3.
  EXPECT_EQ(seen, (std::set<std::int64_t>{0, 1, 2, 3}));
}

}  // namespace
}  // namespace zolp2021
