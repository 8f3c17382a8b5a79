#include "game/monster.h"

#include <vector>

#include "game/level.h"

namespace game {

namespace {
// A random walker that draws this many refused directions in a row rests for now.
constexpr int kRandomTries = 5;
}  // namespace

std::optional<geom::Point> StraightWalkingMonster::FindTarget(Level& level, geom::Point position,
                                                              RandomSource&) {
  if (auto to = level.CanMonsterMove(position, Direction)) return to;
  const game::Direction back = Direction.Reverse();
  auto to = level.CanMonsterMove(position, back);
  if (to) Direction = back;
  return to;
}

std::optional<geom::Point> RandomWalkingMonster::FindTarget(Level& level, geom::Point position,
                                                            RandomSource& random) {
  // The same direction may come up twice, so the monster may rest although a step was free.
  for (int i = 0; i < kRandomTries; ++i) {
    if (auto to = level.CanMonsterMove(position, RandomDirection(random))) return to;
  }
  return std::nullopt;
}

std::optional<geom::Point> ChasingMonster::FindTarget(Level& level, geom::Point position,
                                                      RandomSource&) {
  // The route ignores other monsters; when one blocks its first step the chaser rests.
  const std::vector<geom::Point> path = level.Tiles.ShortestPath(
      position, level.Player, [](geom::Point, const Tile& tile) { return !tile.Occupied(); });
  if (path.size() < 2 || !level.CanMonsterMoveTo(path[1])) return std::nullopt;
  return path[1];
}

}  // namespace game
