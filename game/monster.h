#pragma once

#include <cstdint>
#include <optional>

#include "game/direction.h"
#include "game/random.h"
#include "geom/point.h"

namespace game {

struct Level;

enum class MonsterType : std::int64_t {
  StraightWalking = 0,
  RandomWalking = 1,
  Chasing = 2,
};

// A monster does not know where it stands: the level's map of monsters does.
class Monster {
 public:
  virtual ~Monster() = default;

  // The position the monster standing at `position` wants to step to next, or nothing when it
  // rests. May change the monster's own state; a monster that chooses at random draws from
  // `random`.
  virtual std::optional<geom::Point> FindTarget(Level& level, geom::Point position,
                                                RandomSource& random) = 0;

  virtual MonsterType Type() const = 0;
  // The direction a monster that keeps to one diagonal walks in now; none for the others.
  virtual std::optional<game::Direction> Diagonal() const { return std::nullopt; }
};

// Walks to and fro along one diagonal, turning around where the way on is blocked.
class StraightWalkingMonster final : public Monster {
 public:
  explicit StraightWalkingMonster(game::Direction direction) : Direction(direction) {}

  std::optional<geom::Point> FindTarget(Level& level, geom::Point position,
                                        RandomSource& random) override;
  MonsterType Type() const override { return MonsterType::StraightWalking; }
  std::optional<game::Direction> Diagonal() const override { return Direction; }

  game::Direction Direction;
};

// Tries a few random directions and rests when none of them is free.
class RandomWalkingMonster final : public Monster {
 public:
  std::optional<geom::Point> FindTarget(Level& level, geom::Point position,
                                        RandomSource& random) override;
  MonsterType Type() const override { return MonsterType::RandomWalking; }
};

// Takes the first step of a route to the player that avoids stars and hearts.
class ChasingMonster final : public Monster {
 public:
  std::optional<geom::Point> FindTarget(Level& level, geom::Point position,
                                        RandomSource& random) override;
  MonsterType Type() const override { return MonsterType::Chasing; }
};

}  // namespace game
