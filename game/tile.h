#pragma once

namespace game {

// One hex tile of the field: a cube, or a hole, which lies lower than a cube; that is
// why steps between the two kinds are allowed in one direction of travel only.
struct Tile {
  bool Hole = false;
  bool Star = false;
  bool Heart = false;

  void Invert() { Hole = !Hole; }

  // Something to collect lies here; monsters never step onto such a tile.
  bool Occupied() const { return Star || Heart; }
};

}  // namespace game
