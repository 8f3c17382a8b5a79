/*
 * Pins down the step arithmetic on the shifted rows, the pairing of opposite steps, the search
 * order and the fatal exits. Fixed examples cover both row parities, and a round trip ties
 * AdjacentPosition to Reverse.
 */
#include "game/direction.h"

#include <gtest/gtest.h>

#include <set>

#include "game/random.h"

namespace game {
namespace {

struct AdjacencyCase {
  geom::Point From;
  Direction D;
  geom::Point To;
};

TEST(AdjacentPosition, FollowsTheRowShift) {
  const AdjacencyCase cases[] = {
      // Odd row: the diagonal neighbours below and above are columns x - 1 and x.
      {{5, 3}, kDirectionDownRight, {5, 4}},
      {{5, 3}, kDirectionDownLeft, {4, 4}},
      {{5, 3}, kDirectionUpLeft, {4, 2}},
      {{5, 3}, kDirectionUpRight, {5, 2}},
      // Even row, shifted half a tile right: columns x and x + 1.
      {{1, 2}, kDirectionDownRight, {2, 3}},
      {{1, 2}, kDirectionDownLeft, {1, 3}},
      {{1, 2}, kDirectionUpLeft, {1, 1}},
      {{1, 2}, kDirectionUpRight, {2, 1}},
      // Off the field is still a position.
      {{1, 1}, kDirectionDownLeft, {0, 2}},
      {{1, 1}, kDirectionUpLeft, {0, 0}},
  };
  // No field is involved, so positions in column or row 0 come back like the others.
  for (const AdjacencyCase& c : cases) {
    EXPECT_EQ(AdjacentPosition(c.From, c.D), c.To)
        << "from " << c.From.X << "," << c.From.Y << " direction " << c.D.Value();
  }
}

TEST(AdjacentPosition, StepAndReverseStepReturnHome) {
  // One odd and one even row. A step changes the row's parity, so each trip uses both shifts: {4,
  // 5} down-right is {4, 6}, and up-left from there is {4 - 1 + 1, 5}.
  for (geom::Point p : {geom::Point{4, 5}, geom::Point{4, 6}}) {
    for (Direction d : kDirections) {
      EXPECT_EQ(AdjacentPosition(AdjacentPosition(p, d), d.Reverse()), p);
    }
  }
}

TEST(Direction, ReverseIsTheOppositeStep) {
  EXPECT_EQ(kDirectionDownRight.Reverse(), kDirectionUpLeft);
  EXPECT_EQ(kDirectionDownLeft.Reverse(), kDirectionUpRight);
  EXPECT_EQ(kDirectionUpLeft.Reverse(), kDirectionDownRight);
  EXPECT_EQ(kDirectionUpRight.Reverse(), kDirectionDownLeft);
}

TEST(Direction, ListedInSearchOrder) {
  for (std::size_t i = 0; i < kDirections.size(); ++i) {
    // Ties a direction's place in the array to its value; reordering one without the other fails
    // here.
    EXPECT_EQ(kDirections[i].Value(), static_cast<std::int64_t>(i));
  }
}

TEST(DirectionDeathTest, UnknownDirectionsEndTheProgram) {
  // 4 and -1 are the nearest values outside the range on either side; the constructor accepts
  // them, and only their use ends the program.
  EXPECT_EXIT(AdjacentPosition({1, 1}, Direction(4)), testing::ExitedWithCode(1),
              "invalid direction");
  EXPECT_EXIT(AdjacentPosition({1, 1}, Direction(-1)), testing::ExitedWithCode(1),
              "invalid direction");
  EXPECT_EXIT(Direction(4).Reverse(), testing::ExitedWithCode(1), "direction not supported");
}

TEST(RandomDirection, DrawsEveryDirection) {
  RandomSource random(kGameSeed);
  std::set<std::int64_t> seen;
  // The set drops repeats, so it ends up with the distinct values drawn. With the fixed seed the
  // outcome is the same on every run, and the chance that 100 uniform draws miss one of four
  // values is negligible.
  for (int i = 0; i < 100; ++i) seen.insert(RandomDirection(random).Value());
  EXPECT_EQ(seen, (std::set<std::int64_t>{0, 1, 2, 3}));
}

}  // namespace
}  // namespace game
