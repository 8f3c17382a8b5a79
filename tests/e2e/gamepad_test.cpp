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
std::optional<int> litEntryRow(const ulmix::Image& shot) {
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

bool isNotPaused(const ulmix::Image& shot) {
  return !showsPaused(shot);
}
bool scoreIsMinusOne(const ulmix::Image& shot) {
  return scoreLine(shot).second;
}

// The game with a virtual gamepad (tests/e2e/pad_game.cpp) on its own X server, its
// window at (100, 80). The pad is worked through a pipe.
class Gamepad : public GameSession {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(startDesktop(1280, 1024));
    storeWindowLocation(kWindowX, kWindowY);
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
  void startWithPad(const std::string& before) {
    write(before + "start\n");
    Command game = scratch_.Game({}, displayEnv());
    game.Argv[0] = HEXALOO_PAD_PATH;
    game.PassFd = pipeToGame_;
    ASSERT_NO_FATAL_FAILURE(startGame(game));
    ::close(std::exchange(pipeToGame_, -1));
    auto menu = waitForScreen(isMainMenu, "the main menu");
    ASSERT_TRUE(menu.has_value());
    auto row = litEntryRow(*menu);
    ASSERT_TRUE(row.has_value());
    playRow_ = *row;
    // SDL passes a pad's input only to a window with the keyboard focus.
    ASSERT_TRUE(desktop_->Xdotool({"windowfocus", "--sync", window_}).has_value());
  }

  // Carries out one command of the pad and waits until it is done.
  void pad(const std::string& command) {
    write(command + "\n");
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
  void press(const std::string& button, const std::function<bool(const ulmix::Image&)>& shows,
             const char* what) {
    ASSERT_NO_FATAL_FAILURE(pad("button " + button + " 1"));
    EXPECT_TRUE(waitForScreen(shows, what));
    ASSERT_NO_FATAL_FAILURE(pad("button " + button + " 0"));
  }

  bool litAbovePlay(const ulmix::Image& shot) const {
    auto row = litEntryRow(shot);
    return row && *row < playRow_ - 20;
  }
  bool litBelowPlay(const ulmix::Image& shot) const {
    auto row = litEntryRow(shot);
    return row && *row > playRow_ + 20;
  }

  void write(const std::string& text) {
    ASSERT_EQ(::write(commands_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  }

  int commands_ = -1;
  int pipeToGame_ = -1;
  int sent_ = 0;
  int playRow_ = 0;  // where "Play", lit on a fresh menu, is
};

TEST_F(Gamepad, APadPluggedInWhileTheGameRunsDrivesTheMenusAndTheLevel) {
  ASSERT_NO_FATAL_FAILURE(startWithPad(""));
  ASSERT_NO_FATAL_FAILURE(pad("plug"));

  // The d-pad's up lights "Info", A opens it and B returns.
  press(
      "dpup", [&](const ulmix::Image& s) { return litAbovePlay(s); }, "Info lit");
  press("a", isInfo, "the info screen");
  press("b", isMainMenu, "the main menu");

  // The left stick pushed down lights "Credits"; Back returns from them.
  ASSERT_NO_FATAL_FAILURE(pad("axis lefty 30000"));
  EXPECT_TRUE(waitForScreen([&](const ulmix::Image& s) { return litBelowPlay(s); }, "Credits lit"));
  ASSERT_NO_FATAL_FAILURE(pad("axis lefty 0"));
  press("a", isFreshCredits, "the credits");
  press("back", isMainMenu, "the main menu");

  // In the level Start is P: it pauses and resumes. The d-pad's down is S: the gnome steps
  // and the score becomes -1.
  press("a", isLevel, "the level");
  press("start", showsPaused, "the pause veil");
  press("start", isNotPaused, "the level resumed");
  press("dpdown", scoreIsMinusOne, "the score -1");

  ASSERT_NO_FATAL_FAILURE(pad("unplug"));
  keys("Escape");
  EXPECT_TRUE(waitForScreen(isMainMenu, "the main menu"));
  keys("Escape");
  EXPECT_EQ(waitForExit(), 0) << game_->Stderr();
}

TEST_F(Gamepad, APadPluggedInBeforeTheStartWorksFromTheFirstScreen) {
  ASSERT_NO_FATAL_FAILURE(startWithPad("plug\n"));
  sent_ = 1;
  press("a", isLevel, "the level");
  press("b", isMainMenu, "the main menu");
  keys("Escape");
  EXPECT_EQ(waitForExit(), 0) << game_->Stderr();
}

}  // namespace
}  // namespace e2e
