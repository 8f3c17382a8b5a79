#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "game/best_scores.h"

namespace app {

// The player's best scores and where they are kept. A scores.json that cannot be read is
// left exactly as it is: the book logs that once, with the file's name and the reason,
// starts an empty table and never stores it, so the games of that run are shown but not
// kept.
class ScoreBook {
 public:
  // A table in memory only: nothing is read or stored.
  ScoreBook() = default;
  // The table of scores.json in the configuration folder.
  static ScoreBook Open();

  // Enters a game that ends now and stores it where the table may be stored: the game is
  // entered into scores.json as it is on disk now (under the configuration folder's lock,
  // so that games stored by others meanwhile stay), and that table is the book's from then
  // on. Gives the game's place (0 for the best), none when it is not among the ten. A
  // failure to store is logged; the table in memory keeps the game all the same.
  std::optional<std::size_t> Enter(std::int64_t score, std::int64_t difficulty);
  const game::BestScores& Table() const { return table_; }

  // The wall clock that dates the games; tests set their own.
  std::function<std::chrono::system_clock::time_point()> Now = &std::chrono::system_clock::now;

 private:
  game::BestScores table_;
  // None when the table is not to be stored.
  std::optional<std::string> path_;
};

}  // namespace app
