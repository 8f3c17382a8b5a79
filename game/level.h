#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

#include "game/direction.h"
#include "game/monster.h"
#include "game/random.h"
#include "game/tiles.h"
#include "geom/point.h"
#include "geom/rectangle.h"

namespace game {

// What the gnome's steps do to the score: every step costs kStepCost, a star gives
// kStarScore, a heart kHeartScore and a life, and walking into a monster takes
// kMonsterPenalty and a life (and the monster).
inline constexpr std::int64_t kStepCost = 1;
inline constexpr std::int64_t kStarScore = 25;
inline constexpr std::int64_t kHeartScore = 10;
inline constexpr std::int64_t kMonsterPenalty = 5;

// The monsters of a level by the position where each stands; at most one per position.
using Monsters = std::unordered_map<geom::Point, std::unique_ptr<Monster>>;

// The whole state of one level. Every position in Monsters and MonsterTargets (keys and
// values) is on the field; every monster on its way (a key of MonsterTargets) stands in
// Monsters; no two monsters head for the same position, and none heads for a tile where a
// monster stands.
struct Level {
  // A level of 12 rows, 12 tiles in the odd rows and 11 in the even ones, all cubes, with
  // the player at (1, 1), 3 lives and nothing placed.
  Level();

  geom::Point Player;
  std::int64_t Lives = 0;
  // The stars placed in this level, the number to collect.
  std::int64_t Stars = 0;
  std::int64_t StarsCollected = 0;
  game::Tiles Tiles;
  game::Monsters Monsters;
  // For each monster on its way: its current position and the position it moves to.
  std::unordered_map<geom::Point, geom::Point> MonsterTargets;
  // No lives are left; the level takes no more moves.
  bool GameOver = false;
  std::int64_t Difficulty = 0;
  // May become negative: every step costs a point.
  std::int64_t Score = 0;
  // The area the view walks over; Max is exclusive.
  geom::Rectangle Bounds;

  // Turns a share of the tiles into holes without cutting any off from the player, then places the
  // stars, hearts and monsters; all of it harder as the difficulty grows, every choice drawn
  // from `random`. Call it once, on a level fresh from its constructor.
  void Randomize(std::int64_t difficulty, std::int64_t stars, RandomSource& random);

  std::optional<geom::Point> CanPlayerMove(game::Direction d) const;

  // One step of the player: collects a heart or star, runs into a monster, costs a point.
  // False, with nothing changed, when the step is not allowed.
  bool MovePlayer(game::Direction d);

  // A monster may not step onto a star or heart, onto another monster, nor onto the
  // destination of a monster on its way. The player's tile is allowed.
  bool CanMonsterMoveTo(geom::Point to) const;
  std::optional<geom::Point> CanMonsterMove(geom::Point from, game::Direction d) const;

  // One life less; the game is over when none is left.
  void LoseLife();
  // Removes the monster at p and its pending move, if any.
  void DestroyMonster(geom::Point p);
  // The monster at `from` now stands at `to`; its pending move is done.
  void MoveMonster(geom::Point from, geom::Point to);
};

// The stars given to every level of a game.
inline constexpr std::int64_t kStarsPerLevel = 5;

// The first level of a new game: difficulty 0 with kStarsPerLevel stars, 3 lives and no
// score, generated from `random`.
Level FirstLevel(RandomSource& random);

// The level that follows `current` once all its stars are collected: one difficulty higher,
// with kStarsPerLevel stars and the score and lives of `current`, generated from `random`.
Level NextLevel(const Level& current, RandomSource& random);

}  // namespace game
