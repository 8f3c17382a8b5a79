#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "game/direction.h"
#include "game/tile.h"
#include "geom/point.h"

namespace game {

// The playing field: the tile at each grid position. A position that is not a key is off the
// field. The set of keys is fixed at construction; tiles change in place.
//
// The searches run hundreds of times while a level is generated, so besides the map the field
// keeps a dense grid over the bounding box of its keys. Keys are expected to lie close
// together, as the rows of a hex field do.
class Tiles {
 public:
  using Map = std::unordered_map<geom::Point, Tile>;
  // Decides whether a search may enter a position holding a tile.
  using Filter = std::function<bool(geom::Point position, const Tile& tile)>;
  using StepCounts = std::unordered_map<geom::Point, std::int64_t>;

  Tiles() = default;
  explicit Tiles(Map tiles);
  Tiles(const Tiles& other);
  Tiles& operator=(const Tiles& other);
  // A field moved from is left empty.
  Tiles(Tiles&& other) noexcept;
  Tiles& operator=(Tiles&& other) noexcept;

  std::size_t Size() const { return tiles_.size(); }
  bool Contains(geom::Point p) const { return Slot(p) != kOff; }
  Tile* Find(geom::Point p);
  const Tile* Find(geom::Point p) const;

  // Walks the field in the map's arbitrary order.
  Map::iterator begin() { return tiles_.begin(); }
  Map::iterator end() { return tiles_.end(); }
  Map::const_iterator begin() const { return tiles_.begin(); }
  Map::const_iterator end() const { return tiles_.end(); }

  // The one movement rule: the step must stay on the field and may not go from a cube down
  // into a hole nor from a hole up onto a cube. Gives the position reached when allowed.
  std::optional<geom::Point> CanMove(geom::Point from, Direction d) const;

  // Whether a flood fill from start enters every tile; start itself counts only when it is
  // entered again from a neighbour.
  bool AllReachable(geom::Point start) const;

  // The number of steps from start to every tile it can reach.
  StepCounts Distances(geom::Point start) const;

  // An A* route from `from` to `to` with the Manhattan estimate, entering only positions the
  // filter admits (every position if it is empty; `from` is never asked). The list begins
  // with `from` and ends with `to`, or is empty when no route was found. The estimate can
  // overrate a diagonal step, so the route is not always one of the shortest; callers use its
  // first step.
  std::vector<geom::Point> ShortestPath(geom::Point from, geom::Point to,
                                        const Filter& filter = {}) const;

 private:
  static constexpr std::size_t kOff = static_cast<std::size_t>(-1);

  // The grid slot of a position, or kOff when it has no tile.
  std::size_t Slot(geom::Point p) const;
  geom::Point PositionOf(std::size_t slot) const;
  // The movement rule on grid slots: the slot reached from `from`, or kOff.
  std::size_t Step(std::size_t from, Direction d) const;

  Map tiles_;
  // Tiles of the map by slot (nullptr where there is none); map nodes never move.
  std::vector<Tile*> grid_;
  // For each slot and direction, the slot one step away, or kOff off the field.
  std::vector<std::array<std::size_t, 4>> neighbours_;
  std::int64_t minX_ = 0;
  std::int64_t minY_ = 0;
  std::int64_t columns_ = 0;
  std::int64_t rows_ = 0;
};

}  // namespace game
