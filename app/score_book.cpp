#include "app/score_book.h"

#include <string>

#include "game/store_lock.h"
#include "ulmix/log.h"

namespace app {
namespace {

// The table of the file at `path`; entries no game can have made are left out, with one
// line in the log.
ulmix::Result<game::BestScores> ReadTable(const std::string& path) {
  ULMIX_TRY_ASSIGN(game::StoredScores stored, game::LoadBestScores(path));
  if (stored.Dropped > 0) {
    ulmix::Log(path + ": " + std::to_string(stored.Dropped) +
               (stored.Dropped == 1 ? " entry" : " entries") +
               " left out that no game can have made (a score, a difficulty or a date out of "
               "range)");
  }
  return std::move(stored.Table);
}

}  // namespace

ScoreBook ScoreBook::Open() {
  ScoreBook book;
  ulmix::Result<std::string> path = game::ScoresPath();
  if (!path) {
    ulmix::Log("best scores are not kept: " + path.error().Message);
    return book;
  }
  ulmix::Result<game::BestScores> loaded = ReadTable(*path);
  if (!loaded) {
    ulmix::Log(loaded.error().Message +
               " (the file is left as it is; this run's scores are "
               "shown but not kept)");
    return book;
  }
  book.table_ = std::move(*loaded);
  book.path_ = *path;
  return book;
}

std::optional<std::size_t> ScoreBook::Enter(std::int64_t score, std::int64_t difficulty) {
  const game::BestScore entry{score, difficulty, game::UTCDate(Now())};
  std::optional<std::size_t> place = table_.Enter(entry);
  if (!path_) return place;
  // Another game may have stored its own since this one read the table: the game goes
  // into the table on disk, and the book shows that one from now on.
  game::BestScores merged;
  std::optional<std::size_t> mergedPlace;
  ulmix::Status stored = game::UpdateUnderLock(*path_, [&]() -> ulmix::Status {
    ulmix::Result<game::BestScores> onDisk = ReadTable(*path_);
    if (!onDisk) return ulmix::Fail(onDisk.error().Message + " (the file is left as it is)");
    merged = std::move(*onDisk);
    mergedPlace = merged.Enter(entry);
    if (!mergedPlace) return {};
    return game::StoreBestScores(*path_, merged);
  });
  if (!stored) {
    ulmix::Log("best scores not stored: " + stored.error().Message);
    return place;
  }
  table_ = std::move(merged);
  return mergedPlace;
}

}  // namespace app
