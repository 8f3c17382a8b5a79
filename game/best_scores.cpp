#include "game/best_scores.h"

#include <algorithm>
#include <ctime>

#include "ulmix/files.h"
#include "ulmix/json_file.h"
#include "game/settings.h"

namespace game {
namespace {

using json = nlohmann::json;

const json& member(const json& object, const char* key) {
  if (!object.is_object() || !object.contains(key)) {
    throw json::type_error::create(302, std::string("no ") + key + " in " + object.dump(), &object);
  }
  return object.at(key);
}

BestScore readScore(const json& entry) {
  BestScore score;
  score.Score = ReadWholeNumber(member(entry, "Score"), "Score");
  score.Difficulty = ReadWholeNumber(member(entry, "Difficulty"), "Difficulty");
  score.Date = member(entry, "Date").get<std::string>();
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

void to_json(json& out, const BestScores& scores) {
  json entries = json::array();
  for (const BestScore& s : scores.Entries()) {
    entries.push_back(json{{"Score", s.Score}, {"Difficulty", s.Difficulty}, {"Date", s.Date}});
  }
  out = json{{"Scores", entries}};
}

void from_json(const json& in, BestScores& scores) {
  const json& entries = member(in, "Scores");
  if (!entries.is_array()) {
    throw json::type_error::create(302, "Scores must be a list, not " + ulmix::JSONExcerpt(entries),
                                   &entries);
  }
  BestScores read;
  for (const json& entry : entries) read.Enter(readScore(entry));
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
