/*
 * Does the arithmetic of diagonal steps: reversing a step, applying it to a position and drawing
 * one at random. Both switches rely on the numbering in which opposite steps differ by two.
 */
#include "game/direction.h"

#include "game/random.h"
#include "ulmix/log.h"

namespace game {

Direction Direction::Reverse() const {
  switch (value_) {
    case 0:
      return kDirectionUpLeft;
    case 1:
      return kDirectionUpRight;
    case 2:
      return kDirectionDownRight;
    case 3:
      return kDirectionDownLeft;
    default:
      ulmix::Fatal("direction not supported");
  }
}

// From {1, 2}, an even row, down-right gives {1 + 1, 3}; from {5, 3}, an odd row, it gives {5, 4}.
geom::Point AdjacentPosition(geom::Point p, Direction d) {
  // An even row is shifted right, so its diagonal neighbours lie one column further right.
  const std::int64_t shift = p.Y % 2 == 0 ? 1 : 0;
  switch (d.Value()) {
    case 0:
      return geom::Point{p.X + shift, p.Y + 1};
    case 1:
      return geom::Point{p.X - 1 + shift, p.Y + 1};
    case 2:
      return geom::Point{p.X - 1 + shift, p.Y - 1};
    case 3:
      return geom::Point{p.X + shift, p.Y - 1};
    default:
      ulmix::Fatal("invalid direction");
  }
}

Direction RandomDirection(RandomSource& random) {
  return kDirections[static_cast<std::size_t>(RandomInt(random, kDirections.size()))];
}

}  // namespace game
