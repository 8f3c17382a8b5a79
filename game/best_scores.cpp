/*
 * Keeps the table of best scores and carries it to and from a JSON file. Loading decodes the file
 * under a size limit and passes the reachable entries to Enter, the same way a finished game gets
 * in, so a file in any order or of any number of entries comes out sorted and cut to ten.
 * Malformed JSON content is thrown as an exception during decoding, while loading and storing
 * report failure to their callers as a result value.
 */
#include "game/best_scores.h"

#include <algorithm>
#include <ctime>

#include "game/settings.h"
#include "ulmix/files.h"
#include "ulmix/json_file.h"

namespace game {
namespace {

using Json = nlohmann::json;

// Throws the same kind of error for a missing key and for a value that is no object, so the
// readers below can look up members without checking first. The reference points into `object` and
// lives no longer than it.
const Json& Member(const Json& object, const char* key) {
  if (!object.is_object() || !object.contains(key)) {
    throw Json::type_error::create(302, std::string("no ") + key + " in " + object.dump(), &object);
  }
  return object.at(key);
}

// A missing or mistyped member throws and so fails the whole file; only an entry that reads well
// but is out of reach is dropped by itself.
BestScore ReadScore(const Json& entry) {
  BestScore score;
  score.Score = ReadWholeNumber(Member(entry, "Score"), "Score");
  score.Difficulty = ReadWholeNumber(Member(entry, "Difficulty"), "Difficulty");
  score.Date = Member(entry, "Date").get<std::string>();
  return score;
}

}  // namespace

// The binary search needs the descending order, which each insertion here preserves. Entering 50
// into 80, 50, 40 gives place 2.
std::optional<std::size_t> BestScores::Enter(BestScore score) {
  // After every score at least as good: the older of two equal scores stays in front.
  auto at =
      std::upper_bound(entries_.begin(), entries_.end(), score,
                       [](const BestScore& a, const BestScore& b) { return a.Score > b.Score; });
  const auto place = static_cast<std::size_t>(at - entries_.begin());
  // In a full table a score no better than the last finds place 10 and is turned away before
  // anything changes.
  if (place >= kKept) return std::nullopt;
  entries_.insert(at, std::move(score));
  if (entries_.size() > kKept) entries_.pop_back();
  return place;
}

std::string UTCDate(std::chrono::system_clock::time_point when) {
  const std::time_t t = std::chrono::system_clock::to_time_t(when);
  // gmtime_r fills this local value and ignores the local time zone, so the Z in the format holds.
  std::tm utc{};
  ::gmtime_r(&t, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

void to_json(Json& out, const BestScores& scores) {
  Json entries = Json::array();
  for (const BestScore& s : scores.Entries()) {
    entries.push_back(Json{{"Score", s.Score}, {"Difficulty", s.Difficulty}, {"Date", s.Date}});
  }
  out = Json{{"Scores", entries}};
}

void from_json(const Json& in, StoredScores& scores) {
  const Json& entries = Member(in, "Scores");
  if (!entries.is_array()) {
    throw Json::type_error::create(302, "Scores must be a list, not " + ulmix::JSONExcerpt(entries),
                                   &entries);
  }
  // Filled aside and moved over at the end, so an entry that throws midway leaves the caller's
  // table as it was.
  StoredScores read;
  for (const Json& entry : entries) {
    BestScore score = ReadScore(entry);
    if (IsReachable(score)) {
      read.Table.Enter(std::move(score));
    } else {
      ++read.Dropped;
    }
  }
  scores = std::move(read);
}

bool IsStoredDate(std::string_view date) {
  // 2026-12-22T08:15:00Z: digits everywhere but at these places.
  constexpr std::string_view kForm = "dddd-dd-ddTdd:dd:ddZ";
  if (date.size() != kForm.size()) return false;
  for (std::size_t i = 0; i < kForm.size(); ++i) {
    const bool digit = date[i] >= '0' && date[i] <= '9';
    if (kForm[i] == 'd' ? !digit : date[i] != kForm[i]) return false;
  }
  // Two digits from position `at`: for "2026-12-22T08:15:00Z", number(5) is 1 * 10 + 2 = 12. It is
  // correct only after the loop above has made sure that digits stand there.
  const auto number = [date](std::size_t at) { return (date[at] - '0') * 10 + date[at + 1] - '0'; };
  const int month = number(5), day = number(8);
  // A leap second is 60.
  return month >= 1 && month <= 12 && day >= 1 && day <= 31 && number(11) <= 23 &&
         number(14) <= 59 && number(17) <= 60;
}

bool IsReachable(const BestScore& score) {
  return score.Score >= kLowestScore && score.Score <= kHighestScore && score.Difficulty >= 0 &&
         score.Difficulty <= kHighestDifficulty && IsStoredDate(score.Date);
}

ulmix::Result<std::string> ScoresPath() {
  return ulmix::UserFile("zolp2021_hexaloo", "scores.json");
}

ulmix::Result<StoredScores> LoadBestScores(const std::string& path) {
  StoredScores scores;
  // Before the first score is stored there is no file, which counts as an empty table and not as
  // an error.
  if (!ulmix::FileExists(path)) return scores;
  ULMIX_TRY(ulmix::DecodeJSON(path, scores, kMaxScoresBytes));
  return scores;
}

ulmix::Status StoreBestScores(const std::string& path, const BestScores& scores) {
  return StoreWhole(path, scores);
}

}  // namespace game
