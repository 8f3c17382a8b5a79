#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "tests/e2e/game_session.h"
#include "tests/e2e/screen.h"

namespace e2e {
namespace {

using namespace std::chrono_literals;

// The height of the main menu's lit entry: the middle row of the Primary pixels.
std::optional<int> LitEntryRow(const ulmix::Image& shot) {
  long rows = 0;
  int n = 0;
  for (int y = 0; y < kWindowH; ++y) {
    for (int x = 0; x < kWindowW; ++x) {
      if (shot.ColorAt(kWindowX + x, kWindowY + y) != kPrimary) continue;
      rows += y;
      ++n;
    }
  }
  if (n == 0) return std::nullopt;
  return static_cast<int>(rows / n);
}

bool IsNotPaused(const ulmix::Image& shot) {
  return !ShowsPaused(shot);
}
bool ScoreIsMinusOne(const ulmix::Image& shot) {
  return ScoreLine(shot).Second;
}

// The game with a virtual gamepad (tests/e2e/pad_game.cpp) on its own X server, its
// window at (100, 80). The pad is worked through a pipe.
class Gamepad : public GameSession {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartDesktop(1280, 1024));
    StoreWindowLocation(kWindowX, kWindowY);
    int ends[2];
    ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
    commands_ = ends[1];
    pipeToGame_ = ends[0];
  }

  void TearDown() override {
    if (commands_ >= 0) ::close(commands_);
    if (pipeToGame_ >= 0) ::close(pipeToGame_);
  }

  // Starts the game after the commands that come before it, and waits for the menu.
  void StartWithPad(const std::string& before) {
    Write(before + "start\n");
    Command game = scratch_.Game({}, DisplayEnv());
    game.Argv[0] = HEXALOO_PAD_PATH;
    game.PassFd = pipeToGame_;
    ASSERT_NO_FATAL_FAILURE(StartGame(game));
    ::close(std::exchange(pipeToGame_, -1));
    auto menu = WaitForScreen(IsMainMenu, "the main menu");
    ASSERT_TRUE(menu.has_value());
    auto row = LitEntryRow(*menu);
    ASSERT_TRUE(row.has_value());
    playRow_ = *row;
    // SDL passes a pad's input only to a window with the keyboard focus.
    ASSERT_TRUE(desktop_->Xdotool({"windowfocus", "--sync", window_}).has_value());
  }

  // Carries out one command of the pad and waits until it is done.
  void Pad(const std::string& command) {
    Write(command + "\n");
    ++sent_;
    const auto deadline = std::chrono::steady_clock::now() + 40s;
    std::string replies;
    while (std::chrono::steady_clock::now() < deadline) {
      replies = game_->Stdout();
      if (std::count(replies.begin(), replies.end(), '\n') >= sent_) break;
      std::this_thread::sleep_for(10ms);
    }
    ASSERT_NE(replies.find("done " + command + "\n"), std::string::npos)
        << replies << game_->Stderr();
  }

  // Presses a button until the screen shows what it does, then lets it go.
  void Press(const std::string& button, const std::function<bool(const ulmix::Image&)>& shows,
             const char* what) {
    ASSERT_NO_FATAL_FAILURE(Pad("button " + button + " 1"));
    EXPECT_TRUE(WaitForScreen(shows, what));
    ASSERT_NO_FATAL_FAILURE(Pad("button " + button + " 0"));
  }

  bool LitAbovePlay(const ulmix::Image& shot) const {
    auto row = LitEntryRow(shot);
    return row && *row < playRow_ - 20;
  }
  bool LitBelowPlay(const ulmix::Image& shot) const {
    auto row = LitEntryRow(shot);
    return row && *row > playRow_ + 20;
  }

  void Write(const std::string& text) {
    ASSERT_EQ(::write(commands_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  }

  int commands_ = -1;
  int pipeToGame_ = -1;
  int sent_ = 0;
  int playRow_ = 0;  // where "Play", lit on a fresh menu, is
};

TEST_F(Gamepad, APadPluggedInWhileTheGameRunsDrivesTheMenusAndTheLevel) {
  ASSERT_NO_FATAL_FAILURE(StartWithPad(""));
  ASSERT_NO_FATAL_FAILURE(Pad("plug"));

  // The d-pad's up lights "Info", A opens it and B returns.
  Press(
      "dpup", [&](const ulmix::Image& s) { return LitAbovePlay(s); }, "Info lit");
  Press("a", IsInfo, "the info screen");
  Press("b", IsMainMenu, "the main menu");

  // The left stick pushed down lights "Credits"; Back returns from them.
  ASSERT_NO_FATAL_FAILURE(Pad("axis lefty 30000"));
  EXPECT_TRUE(WaitForScreen([&](const ulmix::Image& s) { return LitBelowPlay(s); }, "Credits lit"));
  ASSERT_NO_FATAL_FAILURE(Pad("axis lefty 0"));
  Press("a", IsFreshCredits, "the credits");
  Press("back", IsMainMenu, "the main menu");

  // In the level Start is P: it pauses and resumes. The d-pad's down is S: the gnome steps
  // and the score becomes -1.
  Press("a", IsLevel, "the level");
  Press("start", ShowsPaused, "the pause veil");
  Press("start", IsNotPaused, "the level resumed");
  Press("dpdown", ScoreIsMinusOne, "the score -1");

  ASSERT_NO_FATAL_FAILURE(Pad("unplug"));
  Keys("Escape");
  EXPECT_TRUE(WaitForScreen(IsMainMenu, "the main menu"));
  Keys("Escape");
  EXPECT_EQ(WaitForExit(), 0) << game_->Stderr();
}

TEST_F(Gamepad, APadPluggedInBeforeTheStartWorksFromTheFirstScreen) {
  ASSERT_NO_FATAL_FAILURE(StartWithPad("plug\n"));
  sent_ = 1;
  Press("a", IsLevel, "the level");
  Press("b", IsMainMenu, "the main menu");
  Keys("Escape");
  EXPECT_EQ(WaitForExit(), 0) << game_->Stderr();
}

}  // namespace
}  // namespace e2e
