#include "app/score_book.h"

#include "ulmix/log.h"

namespace app {

ScoreBook ScoreBook::Open() {
  ScoreBook book;
  ulmix::Result<std::string> path = game::ScoresPath();
  if (!path) {
    ulmix::Log("best scores are not kept: " + path.error().Message);
    return book;
  }
  ulmix::Result<game::BestScores> loaded = game::LoadBestScores(*path);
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
  std::optional<std::size_t> place = table_.Enter({score, difficulty, game::UTCDate(Now())});
  if (place && path_) {
    if (ulmix::Status stored = game::StoreBestScores(*path_, table_); !stored) {
      ulmix::Log("best scores not stored: " + stored.error().Message);
    }
  }
  return place;
}

}  // namespace app
