#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>

#include "tests/e2e/game_session.h"
#include "tests/e2e/screen.h"

namespace e2e {
namespace {

using namespace std::chrono_literals;

// A game whose first level is played a few steps, then left: however it is left, its score
// is kept among the best.
class KeptScores : public GameSession {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartDesktop(1280, 1024));
    StoreWindowLocation(kWindowX, kWindowY);
    ASSERT_NO_FATAL_FAILURE(StartGame(DisplayEnv()));
    std::optional<ulmix::Image> menu = WaitForScreen(IsMainMenu, "the main menu");
    ASSERT_TRUE(menu);
    menu_ = std::move(*menu);
  }

  std::filesystem::path Scores() const {
    return scratch_.ConfigHome() / "zolp2021_hexaloo" / "scores.json";
  }

  // Two steps down to the right: a score of -2, once the panel shows it.
  void PlayTwoSteps() {
    ASSERT_NO_FATAL_FAILURE(Keys("Return"));
    ASSERT_TRUE(WaitForScreen(IsLevel, "the level"));
    ASSERT_NO_FATAL_FAILURE(Keys("s s"));
    ASSERT_TRUE(WaitForScreen([](const ulmix::Image& shot) { return ScoreLine(shot).Second; },
                              "the score -2"));
  }

  // The scores stored, once the file is there; they are stored at once, so it comes
  // while the game runs on.
  nlohmann::json StoredScores() {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!std::filesystem::exists(Scores()) && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(20ms);
    }
    return nlohmann::json::parse(ReadFile(Scores()), nullptr, false);
  }

  void ExpectOneScoreOfMinusTwo() {
    const nlohmann::json stored = StoredScores();
    ASSERT_TRUE(stored.contains("Scores")) << stored.dump() << "\n" << game_->Stderr();
    ASSERT_EQ(stored["Scores"].size(), 1u) << stored.dump();
    EXPECT_EQ(stored["Scores"][0]["Score"], -2);
    EXPECT_EQ(stored["Scores"][0]["Difficulty"], 0);
  }

  // The lowest row of the window with text on it, over the menu's buttons.
  static int LowestText(const ulmix::Image& shot) {
    for (int y = kWindowH - 1; y >= 0; --y) {
      if (CountIn(shot, 0, y, kWindowW, y + 1, Exactly(kText)) > 0) return y;
    }
    return -1;
  }

  ulmix::Image menu_;
};

// Left with Escape, the game's score is stored at once, and the menu it returns to shows
// it as the best, in small text under the buttons.
TEST_F(KeptScores, AGameLeftWithEscapeIsKeptAndTheMenuShowsTheBest) {
  ASSERT_NO_FATAL_FAILURE(PlayTwoSteps());
  ASSERT_NO_FATAL_FAILURE(Keys("Escape"));
  std::optional<ulmix::Image> menu = WaitForScreen(IsMainMenu, "the main menu");
  ASSERT_TRUE(menu);
  ASSERT_NO_FATAL_FAILURE(ExpectOneScoreOfMinusTwo());
  // Without a score the lowest text is the last button's; now a line stands under it.
  const int buttons = LowestText(menu_);
  ASSERT_GT(buttons, kWindowH / 2);
  EXPECT_GT(CountIn(*menu, 0, buttons + 4, kWindowW, kWindowH, Exactly(kText)), 50)
      << "\"Best: -2\" under the buttons";
  EXPECT_EQ(CountIn(*menu, 0, 0, kWindowW, buttons + 1, Exactly(kText)),
            CountIn(menu_, 0, 0, kWindowW, buttons + 1, Exactly(kText)))
      << "the title and the buttons as they were";
  ASSERT_NO_FATAL_FAILURE(Keys("Escape"));
  EXPECT_EQ(WaitForExit(), 0) << game_->Stderr();
  ASSERT_NO_FATAL_FAILURE(ExpectOneScoreOfMinusTwo());
}

TEST_F(KeptScores, AGameEndedByClosingTheWindowIsKept) {
  ASSERT_NO_FATAL_FAILURE(PlayTwoSteps());
  EXPECT_EQ(CloseAndWait(), 0) << game_->Stderr();
  ASSERT_NO_FATAL_FAILURE(ExpectOneScoreOfMinusTwo());
}

class KeptScoresOnSignal : public KeptScores, public testing::WithParamInterface<int> {};

TEST_P(KeptScoresOnSignal, AGameEndedByAQuitSignalIsKept) {
  ASSERT_NO_FATAL_FAILURE(PlayTwoSteps());
  game_->Signal(GetParam());
  EXPECT_EQ(WaitForExit(), 0) << game_->Stderr();
  ASSERT_NO_FATAL_FAILURE(ExpectOneScoreOfMinusTwo());
}

INSTANTIATE_TEST_SUITE_P(Signals, KeptScoresOnSignal, testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const testing::TestParamInfo<int>& named) {
                           return std::string(sigabbrev_np(named.param));
                         });

}  // namespace
}  // namespace e2e
