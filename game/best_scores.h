#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "ulmix/error.h"

namespace game {

// One finished game.
struct BestScore {
  std::int64_t Score = 0;
  // The difficulty of the level on which the game ended.
  std::int64_t Difficulty = 0;
  // When it ended, UTC in ISO 8601: "2026-12-22T08:15:00Z".
  std::string Date;

  bool operator==(const BestScore&) const = default;
};

// The ten best final scores, best first; of equal scores the older comes first.
class BestScores {
 public:
  static constexpr std::size_t kKept = 10;

  // Enters a finished game: its place (0 for the best), or none when ten scores at least
  // as good are kept already.
  std::optional<std::size_t> Enter(BestScore score);
  const std::vector<BestScore>& Entries() const { return entries_; }

 private:
  std::vector<BestScore> entries_;
};

// The date of a moment as BestScore keeps it.
std::string UTCDate(std::chrono::system_clock::time_point when);

// What a game can reach: a million steps or ten thousand levels take longer than anyone
// plays, and the table on the game-over veil has room for exactly these. An entry beyond
// them was not made by a game.
inline constexpr std::int64_t kLowestScore = -999'999;
inline constexpr std::int64_t kHighestScore = 9'999'999;
inline constexpr std::int64_t kHighestDifficulty = 999;

// Whether the text is a date as UTCDate writes it: "2026-12-22T08:15:00Z", with a month, a
// day, an hour, a minute and a second each in its range.
bool IsStoredDate(std::string_view date);

// Whether a game can have ended so: score and difficulty within reach, the date in the
// stored form.
bool IsReachable(const BestScore& score);

// The most scores.json may hold: ten scores take well under a kilobyte, and a file that is
// not a table of scores is refused unread.
inline constexpr std::size_t kMaxScoresBytes = 64u << 10;

// The path of scores.json, beside settings.json; computing it creates the folder.
ulmix::Result<std::string> ScoresPath();

// A table as read from scores.json.
struct StoredScores {
  BestScores Table;
  // Entries of the file left out of the table because no game can have made them.
  std::size_t Dropped = 0;
};

// The table stored at `path`; an empty one when there is no file. A file that cannot be
// read or decoded is an error naming it, and is left untouched.
ulmix::Result<StoredScores> LoadBestScores(const std::string& path);
// Stores the table at `path` whole or not at all, as the settings are stored.
ulmix::Status StoreBestScores(const std::string& path, const BestScores& scores);

// {"Scores":[{"Score":120,"Difficulty":2,"Date":"..."},...]}, best first. Reading takes
// the entries in the order of the file for equal scores, drops those that are not
// IsReachable (counted in Dropped) and keeps the best ten of the others.
void to_json(nlohmann::json& json, const BestScores& scores);
void from_json(const nlohmann::json& json, StoredScores& scores);

}  // namespace game
