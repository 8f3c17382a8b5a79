// Two games at once on two X servers, sharing one configuration folder, as a player with
// two desktops (or two sessions) has them: neither loses what the other stored.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>

#include "tests/e2e/game_session.h"
#include "tests/e2e/losing_player.h"
#include "tests/e2e/screen.h"
#include "tests/e2e/x11.h"
#include "tests/e2e/xvfb.h"

namespace e2e {
namespace {

using namespace std::chrono_literals;

bool ShowsTheMainMenu(const Desktop& desktop, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  do {
    auto shot = desktop.Screenshot();
    if (shot && IsMainMenu(*shot)) return true;
    std::this_thread::sleep_for(100ms);
  } while (std::chrono::steady_clock::now() < deadline);
  return false;
}

// The fixture's game and a second one on an X server of its own, both started from the
// same scratch folder, so with the same settings.json and scores.json (none at first);
// both read them at their start and show the main menu before the test goes on.
class TwoGames : public GameSession {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartDesktop(1280, 1024));
    StoreWindowLocation(kWindowX, kWindowY);
    ASSERT_NO_FATAL_FAILURE(StartGame(DisplayEnv()));

    auto server = XvfbSession::Start(1280, 1024);
    ASSERT_TRUE(server.has_value()) << server.error().Message;
    otherXvfb_ = std::move(*server);
    otherDesktop_.emplace(*otherXvfb_);
    auto started = Process::Start(scratch_.Game({}, DisplayEnv(*otherXvfb_)));
    ASSERT_TRUE(started.has_value()) << started.error().Message;
    other_.emplace(std::move(*started));
    auto window = otherDesktop_->FindWindow(kGameTitle, other_->Pid(), 60s);
    ASSERT_TRUE(window.has_value()) << window.error().Message << "\n" << other_->Stderr();
    otherWindow_ = *window;

    ASSERT_TRUE(ShowsTheMainMenu(*desktop_, 20s)) << game_->Stderr();
    ASSERT_TRUE(ShowsTheMainMenu(*otherDesktop_, 20s)) << other_->Stderr();
  }

  // Closes the second game's window and waits for it to end.
  int CloseTheOtherAndWait() {
    EXPECT_TRUE(otherDesktop_->Close(otherWindow_).has_value());
    auto status = other_->Wait(30s);
    EXPECT_TRUE(status.has_value()) << status.error().Message;
    return status.value_or(-1);
  }

  nlohmann::json Stored(const std::string& name) const {
    return nlohmann::json::parse(ReadFile(scratch_.ConfigHome() / "zolp2021_hexaloo" / name),
                                 nullptr, false);
  }

  std::unique_ptr<XvfbSession> otherXvfb_;
  std::optional<Desktop> otherDesktop_;
  std::optional<Process> other_;
  std::string otherWindow_;
};

// The first game switches the sound off and ends; the second, which never touched the
// sound, switches to fullscreen and ends later: both changes are kept.
TEST_F(TwoGames, EachKeepsTheSettingTheOtherChanged) {
  ASSERT_NO_FATAL_FAILURE(Keys("m"));
  ASSERT_TRUE(otherDesktop_->Keys(otherWindow_, "F11"));
  EXPECT_EQ(CloseAndWait(), 0) << game_->Stderr();
  EXPECT_EQ(CloseTheOtherAndWait(), 0) << other_->Stderr();

  const nlohmann::json settings = Stored("settings.json");
  EXPECT_EQ(settings.value("Sound", true), false) << settings.dump();
  EXPECT_EQ(settings["Window"].value("Fullscreen", false), true) << settings.dump();
  EXPECT_EQ(settings["Window"]["Location"], (nlohmann::json{{"X", kWindowX}, {"Y", kWindowY}}))
      << settings.dump();
}

// Both games are played to their end, turn by turn: each stores its score, and the table
// keeps both.
TEST_F(TwoGames, EachKeepsTheBestScoreTheOtherStored) {
  LosingPlayer first(*desktop_, window_);
  LosingPlayer second(*otherDesktop_, otherWindow_);
  ASSERT_TRUE(first.StartAGame(20s)) << game_->Stderr();
  ASSERT_TRUE(second.StartAGame(20s)) << other_->Stderr();
  auto ended = PlayToTheEnd({&first, &second}, 4min);
  ASSERT_TRUE(ended.has_value()) << ended.error().Message << "\n"
                                 << game_->Stderr() << other_->Stderr();
  EXPECT_EQ(CloseAndWait(), 0) << game_->Stderr();
  EXPECT_EQ(CloseTheOtherAndWait(), 0) << other_->Stderr();

  const nlohmann::json scores = Stored("scores.json");
  ASSERT_TRUE(scores.contains("Scores")) << scores.dump();
  EXPECT_EQ(scores["Scores"].size(), 2u) << scores.dump();
}

}  // namespace
}  // namespace e2e
