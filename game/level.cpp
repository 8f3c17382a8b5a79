/*
 * Builds the starting state of a level and keeps its lives and monsters consistent. Monsters and
 * MonsterTargets share the standing position as key, so removing or moving a monster updates both
 * maps together.
 */
#include "game/level.h"

#include <utility>

namespace game {

namespace {

constexpr std::int64_t kRows = 12;
constexpr std::int64_t kOddRowTiles = 12;
constexpr std::int64_t kEvenRowTiles = 11;
constexpr std::int64_t kStartLives = 3;

// Six odd rows of 12 and six even rows of 11 make 138 tiles.
Tiles CubeField() {
  Tiles::Map tiles;
  for (std::int64_t y = 1; y <= kRows; ++y) {
    const std::int64_t columns = y % 2 == 1 ? kOddRowTiles : kEvenRowTiles;
    for (std::int64_t x = 1; x <= columns; ++x) tiles.emplace(geom::Point{x, y}, Tile{});
  }
  return Tiles(std::move(tiles));
}

}  // namespace

Level::Level()
    : Player{1, 1},
      Lives(kStartLives),
      Tiles(CubeField()),
      Bounds{geom::Point{1, 1}, geom::Point{kOddRowTiles + 1, kRows + 1}} {}

std::optional<geom::Point> Level::CanPlayerMove(game::Direction d) const {
  return Tiles.CanMove(Player, d);
}

void Level::LoseLife() {
  --Lives;
  if (Lives == 0) GameOver = true;
}

void Level::DestroyMonster(geom::Point p) {
  MonsterTargets.erase(p);
  Monsters.erase(p);
}

void Level::MoveMonster(geom::Point from, geom::Point to) {
  auto found = Monsters.find(from);
  if (found == Monsters.end()) {
    // Without a monster at `from`, a leftover target there is still dropped.
    DestroyMonster(from);
    return;
  }
  // Taken out before `from` is cleared, so the monster survives whatever `to` is.
  std::unique_ptr<Monster> monster = std::move(found->second);
  DestroyMonster(from);
  // A monster already standing at `to` is replaced and destroyed.
  Monsters[to] = std::move(monster);
}

}  // namespace game
