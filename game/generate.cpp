#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "game/level.h"
#include "game/random.h"

namespace game {

namespace {

// The four positions nearest to the player (its own tile, the one next to it and two of the
// three at distance 2) never receive anything.
constexpr std::int64_t kKeptFree = 4;
constexpr std::int64_t kMaxPickLevel = 100;

// Every position of the field, nearest to the player first. Positions at equal distance come
// in arbitrary order: the map's walk and an unstable sort both decide.
class Candidates {
 public:
  Candidates(const Tiles& tiles, geom::Point player) {
    const Tiles::StepCounts distances = tiles.Distances(player);
    std::vector<std::pair<std::int64_t, geom::Point>> byDistance;
    byDistance.reserve(tiles.Size());
    for (const auto& [p, tile] : tiles) {
      auto found = distances.find(p);
      byDistance.emplace_back(
          found != distances.end() ? found->second : std::numeric_limits<std::int64_t>::max(), p);
    }
    std::sort(byDistance.begin(), byDistance.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [distance, p] : byDistance) positions_.push_back(p);
  }

  // Draws uniformly among the candidates that level k may use, again and again until one
  // fits. A larger k skips k / 2 more of the nearest ones. Gives nothing when no candidate
  // of the range fits, where drawing would never end.
  template <typename Fits>
  std::optional<geom::Point> Pick(RandomSource& random, std::int64_t k, Fits fits) const {
    const auto n = static_cast<std::int64_t>(positions_.size());
    const std::int64_t lowest = kKeptFree + std::clamp<std::int64_t>(k, 0, kMaxPickLevel) / 2;
    if (lowest >= n) return std::nullopt;
    const auto first = positions_.begin() + lowest;
    if (std::none_of(first, positions_.end(), fits)) return std::nullopt;
    for (;;) {
      const geom::Point p = first[RandomInt(random, n - lowest)];
      if (fits(p)) return p;
    }
  }

 private:
  std::vector<geom::Point> positions_;
};

Level Generated(std::int64_t difficulty, RandomSource& random) {
  Level level;
  level.Randomize(difficulty, kStarsPerLevel, random);
  return level;
}

std::unique_ptr<Monster> RandomMonster(RandomSource& random, std::int64_t d) {
  const std::int64_t chasingFrom = (50 * (100 - d)) / 100 + 50;
  const std::int64_t randomFrom = (80 * (100 - d)) / 100 + 10;
  const std::int64_t e = RandomInt(random, 100);
  if (e >= chasingFrom) return std::make_unique<ChasingMonster>();
  if (e >= randomFrom) return std::make_unique<RandomWalkingMonster>();
  return std::make_unique<StraightWalkingMonster>(RandomDirection(random));
}

}  // namespace

void Level::Randomize(std::int64_t difficulty, std::int64_t stars, RandomSource& random) {
  const std::int64_t d = std::max<std::int64_t>(difficulty, 0);
  Difficulty = d;
  const Candidates candidates(Tiles, Player);
  const auto tileCount = static_cast<std::int64_t>(Tiles.Size());

  // Holes: none may cut a tile off from the player. Whether inverting a tile does depends only
  // on the holes made so far, so a tile refused once stays refused until the next hole.
  std::int64_t holes = std::min((tileCount * d) / 200, tileCount / 2);
  std::unordered_set<geom::Point> refused;
  while (holes > 0) {
    std::optional<geom::Point> p = candidates.Pick(
        random, 0, [&](geom::Point q) { return !Tiles.Find(q)->Hole && !refused.contains(q); });
    if (!p) break;
    Tile& tile = *Tiles.Find(*p);
    tile.Invert();
    if (Tiles.AllReachable(Player)) {
      --holes;
      refused.clear();
    } else {
      tile.Invert();
      refused.insert(*p);
    }
  }

  const auto isFree = [&](geom::Point q) { return !Tiles.Find(q)->Occupied(); };
  Stars = 0;
  for (std::int64_t i = 0; i < stars; ++i) {
    std::optional<geom::Point> p = candidates.Pick(random, d, isFree);
    if (!p) break;
    Tiles.Find(*p)->Star = true;
    ++Stars;
  }

  const std::int64_t hearts = (100 - d) / 50 + 1;
  for (std::int64_t i = 0; i < hearts; ++i) {
    std::optional<geom::Point> p = candidates.Pick(random, d, isFree);
    if (!p) break;
    Tiles.Find(*p)->Heart = true;
  }

  const std::int64_t monsters = (8 * d) / 100 + 2;
  for (std::int64_t i = 0; i < monsters; ++i) {
    std::optional<geom::Point> p = candidates.Pick(
        random, 100 - d, [&](geom::Point q) { return isFree(q) && !Monsters.contains(q); });
    if (!p) break;
    Monsters[*p] = RandomMonster(random, d);
  }
}

Level FirstLevel(RandomSource& random) {
  return Generated(0, random);
}

Level NextLevel(const Level& current, RandomSource& random) {
  Level next = Generated(current.Difficulty + 1, random);
  next.Score = current.Score;
  next.Lives = current.Lives;
  return next;
}

}  // namespace game
