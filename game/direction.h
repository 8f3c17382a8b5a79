#pragma once

#include <array>
#include <cstdint>

#include "game/random.h"
#include "geom/point.h"

namespace game {

// One of the four diagonal steps on the hex field; there is no horizontal step.
class Direction {
 public:
  constexpr explicit Direction(std::int64_t value) : value_(value) {}

  constexpr std::int64_t Value() const { return value_; }

  // The opposite step. Ends the program with "direction not supported" outside 0 to 3.
  Direction Reverse() const;

  constexpr bool operator==(const Direction&) const = default;

 private:
  std::int64_t value_;
};

inline constexpr Direction kDirectionDownRight{0};
inline constexpr Direction kDirectionDownLeft{1};
inline constexpr Direction kDirectionUpLeft{2};
inline constexpr Direction kDirectionUpRight{3};

// Every search over neighbours visits them in this order.
inline constexpr std::array<Direction, 4> kDirections{kDirectionDownRight, kDirectionDownLeft,
                                                      kDirectionUpLeft, kDirectionUpRight};

// The position one step from p, whether or not a tile is there. Even rows sit half a tile to
// the right of odd rows, so the column change depends on the row. Ends the program with
// "invalid direction" outside 0 to 3.
geom::Point AdjacentPosition(geom::Point p, Direction d);

// One of the four directions, uniformly, drawn from `random`.
Direction RandomDirection(RandomSource& random);

}  // namespace game
