#pragma once

namespace game {

// One hex tile of the field. An inversed tile is a hole: it lies lower than a cube, which is
// why steps between the two kinds are allowed in one direction of travel only.
struct Tile {
  bool Inversed = false;
  bool Star = false;
  bool Heart = false;

  void Invert() { Inversed = !Inversed; }

  // Something to collect lies here; monsters never step onto such a tile.
  bool Occupied() const { return Star || Heart; }
};

}  // namespace game
