#include <algorithm>
#include <cstdint>
#include <vector>

#include "game/tiles.h"

namespace game {

bool Tiles::AllReachable(geom::Point start) const {
  std::vector<char> visited(grid_.size(), 0);
  std::size_t visitedCount = 0;
  // The start is not marked: it counts only when a neighbour leads back into it.
  const std::size_t first = Slot(start);
  if (first == kOff) return false;
  std::vector<std::size_t> queue;
  queue.reserve(grid_.size());
  queue.push_back(first);
  for (std::size_t head = 0; head < queue.size(); ++head) {
    for (Direction d : kDirections) {
      std::size_t next = Step(queue[head], d);
      if (next == kOff || visited[next]) continue;
      visited[next] = 1;
      ++visitedCount;
      queue.push_back(next);
    }
  }
  return visitedCount == tiles_.size();
}

Tiles::StepCounts Tiles::Distances(geom::Point start) const {
  StepCounts result;
  const std::size_t first = Slot(start);
  if (first == kOff) return result;
  constexpr std::int64_t kNone = -1;
  std::vector<std::int64_t> counts(grid_.size(), kNone);
  counts[first] = 0;
  // With a first-in first-out queue every count is final when it is first set.
  std::vector<std::size_t> queue;
  queue.reserve(grid_.size());
  queue.push_back(first);
  for (std::size_t head = 0; head < queue.size(); ++head) {
    const std::size_t current = queue[head];
    for (Direction d : kDirections) {
      std::size_t next = Step(current, d);
      if (next == kOff || counts[next] != kNone) continue;
      counts[next] = counts[current] + 1;
      queue.push_back(next);
    }
  }
  for (std::size_t s : queue) result.emplace(PositionOf(s), counts[s]);
  return result;
}

std::vector<geom::Point> Tiles::ShortestPath(geom::Point from, geom::Point to,
                                             const Filter& filter) const {
  const std::size_t start = Slot(from);
  if (start == kOff) return {};
  constexpr std::int64_t kNone = -1;
  std::vector<std::int64_t> counts(grid_.size(), kNone);
  std::vector<std::int64_t> estimates(grid_.size(), 0);
  std::vector<std::size_t> predecessors(grid_.size(), kOff);
  std::vector<char> isOpen(grid_.size(), 0);
  std::vector<std::size_t> open{start};
  // kOff when `to` is off the field: no route is found then.
  const std::size_t goal = Slot(to);
  counts[start] = 0;
  estimates[start] = from.DistInt(to);
  isOpen[start] = 1;

  while (!open.empty()) {
    // A linear scan: ties go to the first one met, so they fall arbitrarily.
    const auto best = std::min_element(open.begin(), open.end(), [&](std::size_t a, std::size_t b) {
      return estimates[a] < estimates[b];
    });
    const std::size_t current = *best;
    if (current == goal) {
      std::vector<geom::Point> path{to};
      for (std::size_t s = current; s != start; s = predecessors[s]) {
        path.push_back(PositionOf(predecessors[s]));
      }
      std::reverse(path.begin(), path.end());
      return path;
    }
    *best = open.back();
    open.pop_back();
    isOpen[current] = 0;

    // There is no closed set: a cheaper route may open a position again.
    for (Direction d : kDirections) {
      std::size_t next = Step(current, d);
      if (next == kOff) continue;
      const geom::Point position = PositionOf(next);
      if (filter && !filter(position, *grid_[next])) continue;
      const std::int64_t count = counts[current] + 1;
      if (counts[next] != kNone && count >= counts[next]) continue;
      counts[next] = count;
      predecessors[next] = current;
      estimates[next] = count + position.DistInt(to);
      if (!isOpen[next]) {
        isOpen[next] = 1;
        open.push_back(next);
      }
    }
  }
  return {};
}

}  // namespace game
