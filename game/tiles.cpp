#include "game/tiles.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace game {

namespace {

bool IsDownward(Direction d) {
  return d == kDirectionDownRight || d == kDirectionDownLeft;
}

// A hole lies below the cubes around it: the step down into it from a cube is too deep, and so
// is the step up out of it onto a cube. Steps between tiles of one kind are always allowed.
bool StepAllowed(const Tile& from, const Tile& to, Direction d) {
  if (IsDownward(d)) return from.Hole || !to.Hole;
  return !from.Hole || to.Hole;
}

}  // namespace

Tiles::Tiles(Map tiles) : tiles_(std::move(tiles)) {
  if (tiles_.empty()) return;
  std::int64_t minX = std::numeric_limits<std::int64_t>::max();
  std::int64_t minY = minX;
  std::int64_t maxX = std::numeric_limits<std::int64_t>::min();
  std::int64_t maxY = maxX;
  for (const auto& [p, tile] : tiles_) {
    minX = std::min(minX, p.X);
    maxX = std::max(maxX, p.X);
    minY = std::min(minY, p.Y);
    maxY = std::max(maxY, p.Y);
  }
  minX_ = minX;
  minY_ = minY;
  columns_ = maxX - minX + 1;
  rows_ = maxY - minY + 1;
  grid_.assign(static_cast<std::size_t>(columns_ * rows_), nullptr);
  for (auto& [p, tile] : tiles_) {
    grid_[static_cast<std::size_t>((p.Y - minY_) * columns_ + (p.X - minX_))] = &tile;
  }
  neighbours_.resize(grid_.size());
  for (std::size_t s = 0; s < grid_.size(); ++s) {
    for (Direction d : kDirections) {
      neighbours_[s][static_cast<std::size_t>(d.Value())] =
          grid_[s] != nullptr ? Slot(AdjacentPosition(PositionOf(s), d)) : kOff;
    }
  }
}

Tiles::Tiles(const Tiles& other) : Tiles(other.tiles_) {}

Tiles& Tiles::operator=(const Tiles& other) {
  if (this != &other) *this = Tiles(other.tiles_);
  return *this;
}

Tiles::Tiles(Tiles&& other) noexcept {
  *this = std::move(other);
}

Tiles& Tiles::operator=(Tiles&& other) noexcept {
  // Moving the map hands its nodes over, so the grid's pointers stay valid.
  tiles_ = std::exchange(other.tiles_, {});
  grid_ = std::exchange(other.grid_, {});
  neighbours_ = std::exchange(other.neighbours_, {});
  minX_ = std::exchange(other.minX_, 0);
  minY_ = std::exchange(other.minY_, 0);
  columns_ = std::exchange(other.columns_, 0);
  rows_ = std::exchange(other.rows_, 0);
  return *this;
}

Tile* Tiles::Find(geom::Point p) {
  std::size_t s = Slot(p);
  return s == kOff ? nullptr : grid_[s];
}

const Tile* Tiles::Find(geom::Point p) const {
  std::size_t s = Slot(p);
  return s == kOff ? nullptr : grid_[s];
}

std::optional<geom::Point> Tiles::CanMove(geom::Point from, Direction d) const {
  geom::Point to = AdjacentPosition(from, d);
  const Tile* toTile = Find(to);
  if (toTile == nullptr) return std::nullopt;
  // Starting off the field is a caller's mistake; such a start behaves as a plain cube.
  const Tile* fromTile = Find(from);
  if (!StepAllowed(fromTile != nullptr ? *fromTile : Tile{}, *toTile, d)) return std::nullopt;
  return to;
}

std::size_t Tiles::Slot(geom::Point p) const {
  const std::int64_t column = p.X - minX_;
  const std::int64_t row = p.Y - minY_;
  if (column < 0 || column >= columns_ || row < 0 || row >= rows_) return kOff;
  const auto s = static_cast<std::size_t>(row * columns_ + column);
  return grid_[s] != nullptr ? s : kOff;
}

geom::Point Tiles::PositionOf(std::size_t s) const {
  const auto index = static_cast<std::int64_t>(s);
  return geom::Point{minX_ + index % columns_, minY_ + index / columns_};
}

std::size_t Tiles::Step(std::size_t from, Direction d) const {
  std::size_t to = neighbours_[from][static_cast<std::size_t>(d.Value())];
  if (to == kOff || !StepAllowed(*grid_[from], *grid_[to], d)) return kOff;
  return to;
}

}  // namespace game
