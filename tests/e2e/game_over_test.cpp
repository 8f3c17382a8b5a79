#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/game_session.h"
#include "tests/e2e/losing_player.h"
#include "tests/e2e/screen.h"
#include "ulmix/image.h"

namespace e2e {
namespace {

using namespace std::chrono_literals;

// The lines of text under the veil's headline, top to bottom, each "lit" when drawn in
// Secondary and "text" when in the text colour. Under the veil nothing else has either.
std::string LinesUnderTheHeadline(const ulmix::Image& shot) {
  std::string lines;
  const char* previous = nullptr;
  for (int y = 400; y < kWindowH; ++y) {
    const bool lit = CountIn(shot, 0, y, 760, y + 1, Exactly(kSecondary)) > 0;
    const bool plain = CountIn(shot, 0, y, 760, y + 1, Exactly(kText)) > 0;
    const char* kind = lit ? "lit" : plain ? "text" : nullptr;
    if (kind != nullptr && kind != previous)
      lines += (lines.empty() ? "" : " ") + std::string(kind);
    previous = kind;
  }
  return lines;
}

class GameOver : public GameSession {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartDesktop(1280, 1024));
    StoreWindowLocation(kWindowX, kWindowY);
    // Two older games, both worse than any this player can lose with, and three entries no
    // game can have made, which the game leaves out: a score near the largest number, a
    // date whose tenth byte lies inside a letter, a NUL inside a date.
    WriteFile(scratch_.ConfigHome() / "zolp2021_hexaloo" / "scores.json",
              "{\"Scores\":[{\"Score\":-5000,\"Difficulty\":0,\"Date\":\"2026-01-02T03:04:05Z\"},"
              "{\"Score\":9223372036854775807,\"Difficulty\":0,\"Date\":\"2026-01-02T03:04:05Z\"},"
              "{\"Score\":20,\"Difficulty\":0,\"Date\":\"2026-01-0\u00e9T03:04:05Z\"},"
              "{\"Score\":10,\"Difficulty\":0,\"Date\":\"2026\\u0000-01-02T03:04:05Z\"},"
              "{\"Score\":-6000,\"Difficulty\":1,\"Date\":\"2026-01-01T00:00:00Z\"}]}\n");
    ASSERT_NO_FATAL_FAILURE(StartGame(DisplayEnv()));
    auto menu = desktop_->WaitForColor(kWindowX + 4, kWindowY + 764, kBackground, 20s);
    ASSERT_TRUE(menu.has_value()) << menu.error().Message;
  }
};

// The entries no game can make are neither shown nor stored again.
TEST_F(GameOver, AGamePlayedToItsEndShowsTheBestScoresOnTheVeilAndStoresThem) {
  LosingPlayer player(*desktop_, window_);
  ASSERT_TRUE(player.StartAGame(20s)) << game_->Stderr();
  // Within the five minutes the end-to-end tests have.
  auto ended = PlayToTheEnd({&player}, 4min);
  ASSERT_TRUE(ended.has_value()) << ended.error().Message << "\n" << game_->Stderr();
  const ulmix::Image& over = ended->front();
  // The veil's lines from under the headline down, whatever the fonts' heights: the final
  // score, the news lit in Secondary, the two instructions, then the table with the new
  // game first and lit and the two older ones under it.
  EXPECT_EQ(LinesUnderTheHeadline(over), "text lit text text lit text text");

  // Enter starts a new game: an unveiled level at the score 0; left at once, it enters
  // nothing.
  ASSERT_NO_FATAL_FAILURE(Keys("Return"));
  ASSERT_TRUE(WaitForScreen(
      [](const ulmix::Image& shot) {
        return !Veiled(shot) && IsLevel(shot) && ScoreLine(shot).First && !ScoreLine(shot).Second;
      },
      "a new game"));
  ASSERT_NO_FATAL_FAILURE(Keys("Escape"));
  EXPECT_EQ(CloseAndWait(), 0) << game_->Stderr();
  EXPECT_NE(game_->Stderr().find("scores.json: 3 entries left out that no game can have made"),
            std::string::npos)
      << game_->Stderr();
  const auto stored = nlohmann::json::parse(
      ReadFile(scratch_.ConfigHome() / "zolp2021_hexaloo" / "scores.json"), nullptr, false);
  ASSERT_TRUE(stored.contains("Scores")) << stored.dump();
  ASSERT_EQ(stored["Scores"].size(), 3u) << stored.dump();
  EXPECT_GT(stored["Scores"][0]["Score"].get<int>(), -5000);
  EXPECT_EQ(stored["Scores"][1]["Score"], -5000);
  EXPECT_EQ(stored["Scores"][2]["Score"], -6000);
  EXPECT_EQ(stored["Scores"][0]["Date"].get<std::string>().size(), 20u) << "UTC, to the second";
}

}  // namespace
}  // namespace e2e
