#include "game/best_scores.h"

#include <algorithm>
#include <ctime>

#include "game/settings.h"
#include "ulmix/files.h"
#include "ulmix/json_file.h"

namespace game {
namespace {

using Json = nlohmann::json;

const Json& Member(const Json& object, const char* key) {
  if (!object.is_object() || !object.contains(key)) {
    throw Json::type_error::create(302, std::string("no ") + key + " in " + object.dump(), &object);
  }
  return object.at(key);
}

BestScore ReadScore(const Json& entry) {
  BestScore score;
  score.Score = ReadWholeNumber(Member(entry, "Score"), "Score");
  score.Difficulty = ReadWholeNumber(Member(entry, "Difficulty"), "Difficulty");
  score.Date = Member(entry, "Date").get<std::string>();
  return score;
}

}  // namespace

std::optional<std::size_t> BestScores::Enter(BestScore score) {
  // After every score at least as good: the older of two equal scores stays in front.
  auto at =
      std::upper_bound(entries_.begin(), entries_.end(), score,
                       [](const BestScore& a, const BestScore& b) { return a.Score > b.Score; });
  const auto place = static_cast<std::size_t>(at - entries_.begin());
  if (place >= kKept) return std::nullopt;
  entries_.insert(at, std::move(score));
  if (entries_.size() > kKept) entries_.pop_back();
  return place;
}

std::string UTCDate(std::chrono::system_clock::time_point when) {
  const std::time_t t = std::chrono::system_clock::to_time_t(when);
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

void from_json(const Json& in, BestScores& scores) {
  const Json& entries = Member(in, "Scores");
  if (!entries.is_array()) {
    throw Json::type_error::create(302, "Scores must be a list, not " + ulmix::JSONExcerpt(entries),
                                   &entries);
  }
  BestScores read;
  for (const Json& entry : entries) read.Enter(ReadScore(entry));
  scores = std::move(read);
}

ulmix::Result<std::string> ScoresPath() {
  return ulmix::UserFile("zolp2021_hexaloo", "scores.json");
}

ulmix::Result<BestScores> LoadBestScores(const std::string& path) {
  BestScores scores;
  if (!ulmix::FileExists(path)) return scores;
  ulmix::Status decoded = ulmix::DecodeJSON(path, scores, kMaxScoresBytes);
  if (!decoded) return ulmix::ErrorOf(decoded);
  return scores;
}

ulmix::Status StoreBestScores(const std::string& path, const BestScores& scores) {
  return StoreWhole(path, scores);
}

}  // namespace game
