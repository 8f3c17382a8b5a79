#include <gtest/gtest.h>

#include <vector>

#include "game/level.h"
#include "game/tiles.h"

namespace game {
namespace {

// Rows 7 to 12 are holes: the step down into them and the step up out of them are both too
// deep, so the field falls apart into an upper and a lower half.
Tiles SplitField() {
  Tiles tiles = Level().Tiles;
  for (auto& [p, tile] : tiles) tile.Hole = p.Y >= 7;
  return tiles;
}

// Checks that every step of the path is allowed by the movement rule.
void ExpectWalkable(const Tiles& tiles, const std::vector<geom::Point>& path) {
  for (std::size_t i = 1; i < path.size(); ++i) {
    bool stepFound = false;
    for (Direction d : kDirections)
      stepFound = stepFound || tiles.CanMove(path[i - 1], d) == path[i];
    EXPECT_TRUE(stepFound) << "no step from " << path[i - 1].X << "," << path[i - 1].Y << " to "
                           << path[i].X << "," << path[i].Y;
  }
}

TEST(AllReachable, FreshFieldIsConnected) {
  EXPECT_TRUE(Level().Tiles.AllReachable({1, 1}));
}

TEST(AllReachable, SplitFieldIsNot) {
  const Tiles tiles = SplitField();
  EXPECT_FALSE(tiles.AllReachable({1, 1}));
  EXPECT_FALSE(tiles.AllReachable({5, 10}));
}

TEST(AllReachable, StartCountsOnlyWhenEnteredAgain) {
  EXPECT_FALSE(Tiles(Tiles::Map{{{1, 1}, Tile{}}}).AllReachable({1, 1}));
  EXPECT_TRUE(Tiles(Tiles::Map{{{1, 1}, Tile{}}, {{1, 2}, Tile{}}}).AllReachable({1, 1}));
  // A cube above a hole: the one step between them is too deep either way.
  EXPECT_FALSE(
      Tiles(Tiles::Map{{{1, 1}, Tile{}}, {{1, 2}, Tile{.Hole = true}}}).AllReachable({1, 1}));
}

TEST(Distances, CountStepsOnTheFreshField) {
  const Tiles::StepCounts counts = Level().Tiles.Distances({1, 1});
  EXPECT_EQ(counts.size(), 138u);
  const std::pair<geom::Point, std::int64_t> expected[] = {
      {{1, 1}, 0}, {{1, 2}, 1},   {{2, 1}, 2},   {{1, 3}, 2},
      {{2, 3}, 2}, {{1, 12}, 11}, {{12, 1}, 22}, {{11, 12}, 21},
  };
  for (const auto& [p, steps] : expected) {
    ASSERT_TRUE(counts.contains(p)) << p.X << "," << p.Y;
    EXPECT_EQ(counts.at(p), steps) << p.X << "," << p.Y;
  }
}

TEST(Distances, EachCountIsOneMoreThanTheBestNeighbour) {
  Tiles tiles = Level().Tiles;
  for (geom::Point hole : {geom::Point{3, 3}, geom::Point{4, 3}, geom::Point{6, 8}}) {
    tiles.Find(hole)->Hole = true;
  }
  const Tiles::StepCounts counts = tiles.Distances({1, 1});
  for (const auto& [p, steps] : counts) {
    if (steps == 0) continue;
    std::int64_t best = steps;
    // The rule is symmetric, so the neighbours that lead here are those reached from here.
    for (Direction d : kDirections) {
      if (auto q = tiles.CanMove(p, d)) best = std::min(best, counts.at(*q));
    }
    EXPECT_EQ(best, steps - 1) << p.X << "," << p.Y;
  }
}

TEST(Distances, StayInTheRegionOfTheStart) {
  const Tiles::StepCounts counts = SplitField().Distances({1, 1});
  EXPECT_EQ(counts.size(), 69u);  // rows 1 to 6
  for (const auto& [p, steps] : counts) EXPECT_LE(p.Y, 6);
}

TEST(ShortestPath, ShortCases) {
  const Tiles tiles = Level().Tiles;
  const auto nothing = [](geom::Point, const Tile&) { return false; };
  const auto anything = [](geom::Point, const Tile&) { return true; };
  const auto notTarget = [](geom::Point p, const Tile&) { return p != geom::Point{1, 2}; };
  struct Case {
    const char* Name;
    geom::Point From;
    geom::Point To;
    Tiles::Filter Filter;
    std::vector<geom::Point> Path;
  };
  const Case cases[] = {
      {"to itself", {4, 4}, {4, 4}, {}, {{4, 4}}},
      {"to itself, filter refusing all", {4, 4}, {4, 4}, nothing, {{4, 4}}},
      {"neighbour", {1, 1}, {1, 2}, {}, {{1, 1}, {1, 2}}},
      {"neighbour, filter admitting all", {1, 1}, {1, 2}, anything, {{1, 1}, {1, 2}}},
      {"target refused by the filter", {1, 1}, {1, 2}, notTarget, {}},
      {"start refused but never asked", {1, 2}, {1, 1}, notTarget, {{1, 2}, {1, 1}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tiles.ShortestPath(c.From, c.To, c.Filter), c.Path) << c.Name;
  }
}

TEST(ShortestPath, CrossesTheField) {
  const Tiles tiles = Level().Tiles;
  const std::vector<geom::Point> path = tiles.ShortestPath({1, 1}, {11, 12});
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path.front(), (geom::Point{1, 1}));
  EXPECT_EQ(path.back(), (geom::Point{11, 12}));
  ExpectWalkable(tiles, path);
}

TEST(ShortestPath, GoesThroughTheOnlyGapTheFilterLeaves) {
  const Tiles tiles = Level().Tiles;
  // Row 6 is closed except for (9, 6).
  const auto wall = [](geom::Point p, const Tile&) { return p.Y != 6 || p.X == 9; };
  const std::vector<geom::Point> path = tiles.ShortestPath({1, 10}, {1, 1}, wall);
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path.front(), (geom::Point{1, 10}));
  EXPECT_EQ(path.back(), (geom::Point{1, 1}));
  ExpectWalkable(tiles, path);
  for (geom::Point p : path) {
    if (p.Y == 6) {
      EXPECT_EQ(p.X, 9);
    }
  }
}

// Routes over fields with holes, which can be entered from below but not left upwards;
// every route is the only one the search finds, however its ties fall.
TEST(ShortestPath, CountsTheStepsTakenAndTakesAShorterWayToAPositionWhenOneTurnsUp) {
  struct Case {
    const char* Name;
    std::vector<geom::Point> Holes;
    geom::Point From, To;
    std::vector<geom::Point> Path;
  };
  const Case cases[] = {
      // Round the ditch's right end in the ten steps the open field needs; guided by the
      // estimate alone the search would climb into the ditch and zigzag along it, twenty.
      {"a ditch across the way",
       {{6, 9}, {7, 9}, {8, 9}, {9, 9}, {10, 9}},
       {11, 11},
       {7, 1},
       {{11, 11},
        {10, 10},
        {11, 9},
        {10, 8},
        {10, 7},
        {9, 6},
        {9, 5},
        {8, 4},
        {8, 3},
        {7, 2},
        {7, 1}}},
      // (5, 9) is first reached in five steps, round the hole's other side, and later in
      // three: only its count lowered on the shorter way gives the route of ten steps;
      // kept at its first count, the route takes twelve.
      {"one hole below the start",
       {{6, 9}},
       {6, 8},
       {1, 12},
       {{6, 8},
        {6, 7},
        {5, 8},
        {5, 9},
        {4, 10},
        {4, 11},
        {3, 12},
        {3, 11},
        {2, 12},
        {2, 11},
        {1, 12}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Tiles tiles = Level().Tiles;
    for (geom::Point hole : c.Holes) tiles.Find(hole)->Hole = true;
    EXPECT_EQ(tiles.ShortestPath(c.From, c.To), c.Path);
  }
}

TEST(ShortestPath, NoRouteGivesAnEmptyPath) {
  EXPECT_TRUE(SplitField().ShortestPath({1, 1}, {1, 12}).empty());
  const auto closedRow = [](geom::Point p, const Tile&) { return p.Y != 6; };
  EXPECT_TRUE(Level().Tiles.ShortestPath({1, 10}, {1, 1}, closedRow).empty());
}

}  // namespace
}  // namespace game
