/*
 * Carries out a player's step with its pickups, collision and score, and decides where monsters
 * may step. A refused player step returns before the position, items or score are touched.
 */
#include <algorithm>

#include "game/level.h"

namespace game {

bool Level::MovePlayer(game::Direction d) {
  std::optional<geom::Point> to = CanPlayerMove(d);
  if (!to) return false;
  Player = *to;
  Tile& tile = *Tiles.Find(Player);
  if (tile.Heart) {
    ++Lives;
    tile.Heart = false;
    Score += kHeartScore;
  }
  if (tile.Star) {
    ++StarsCollected;
    tile.Star = false;
    Score += kStarScore;
  }
  // A monster on its way still stands on the tile it is leaving.
  if (Monsters.contains(Player)) {
    LoseLife();
    DestroyMonster(Player);
    Score -= kMonsterPenalty;
  }
  Score -= kStepCost;
  return true;
}

bool Level::CanMonsterMoveTo(geom::Point to) const {
  const Tile* tile = Tiles.Find(to);
  if (tile == nullptr || tile->Occupied() || Monsters.contains(to)) return false;
  // The map is keyed by the tile a monster leaves, so finding a reservation of `to` means scanning
  // the destinations.
  return std::none_of(MonsterTargets.begin(), MonsterTargets.end(),
                      [to](const auto& target) { return target.second == to; });
}

std::optional<geom::Point> Level::CanMonsterMove(geom::Point from, game::Direction d) const {
  std::optional<geom::Point> to = Tiles.CanMove(from, d);
  if (!to || !CanMonsterMoveTo(*to)) return std::nullopt;
  return to;
}

}  // namespace game
