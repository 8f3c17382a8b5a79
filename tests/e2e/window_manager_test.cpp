// The game's window under a reparenting window manager (openbox), as most players have it:
// its place over several starts, a move, another window taking the focus, minimising and
// restoring, a resize.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "tests/e2e/game_session.h"
#include "tests/e2e/scratch.h"
#include "tests/e2e/screen.h"
#include "tests/e2e/window_placement.h"

namespace e2e {
namespace {

constexpr int kScreenW = 1600, kScreenH = 1200;

class WindowManaged : public GameSession {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartDesktop(kScreenW, kScreenH));
    ASSERT_NO_FATAL_FAILURE(StartWindowManager());
    ShootTheWindow();
  }

  void Start() { ASSERT_NO_FATAL_FAILURE(StartGame(DisplayEnv())); }

  // From the main menu to a level being played, the pointer out of the way.
  void Play() {
    ASSERT_NO_FATAL_FAILURE(MouseTo(0, 0));
    ASSERT_TRUE(WaitForScreen(IsMainMenu, "the main menu"));
    ASSERT_NO_FATAL_FAILURE(Keys("Return"));
    ASSERT_TRUE(WaitForScreen(IsLevel, "the level"));
  }
  // The pause veil, then the level played on after P.
  void ExpectPausedUntilP() {
    ASSERT_TRUE(WaitForScreen(ShowsPaused, "the pause veil"));
    ASSERT_NO_FATAL_FAILURE(Keys("p"));
    EXPECT_TRUE(WaitForScreen([](const ulmix::Image& s) { return IsLevel(s) && !ShowsPaused(s); },
                              "the level resumed"));
  }
};

// Each start opens the window with its frame where the last one left it: the stored place
// stays byte for byte what it was when the window is not moved.
TEST_F(WindowManaged, TenStartsReopenTheWindowWhereItWas) {
  StoreWindowLocation(100, 150);
  std::string stored;
  for (int start = 1; start <= 10; ++start) {
    SCOPED_TRACE(start);
    ASSERT_NO_FATAL_FAILURE(Start());
    const Placement p = FramedPlacement();
    EXPECT_TRUE(p.Framed()) << "openbox frames the window";
    EXPECT_EQ(p.FrameX, 100);
    EXPECT_EQ(p.FrameY, 150);
    ASSERT_EQ(CloseAndWait(), 0) << game_->Stderr();
    const std::string now = ReadFile(scratch_.SettingsFile());
    EXPECT_NE(now.find("\"Location\":{\"X\":100,\"Y\":150}"), std::string::npos) << now;
    if (start > 1) {
      EXPECT_EQ(now, stored);
    }
    stored = now;
  }
}

// A window moved reopens where it was moved to: the frame's corner is stored.
TEST_F(WindowManaged, AMovedWindowReopensWhereItWasMoved) {
  StoreWindowLocation(100, 150);
  ASSERT_NO_FATAL_FAILURE(Start());
  const Placement opened = FramedPlacement();
  ASSERT_TRUE(desktop_->Move(window_, 400, 300).has_value());
  const Placement moved =
      PlacementWhen([&](const Placement& p) { return p.FrameX != opened.FrameX; });
  ASSERT_NE(moved.FrameX, opened.FrameX);
  ASSERT_EQ(CloseAndWait(), 0) << game_->Stderr();
  const std::string stored = ReadFile(scratch_.SettingsFile());
  EXPECT_NE(stored.find("\"Location\":{\"X\":" + std::to_string(moved.FrameX) +
                        ",\"Y\":" + std::to_string(moved.FrameY) + "}"),
            std::string::npos)
      << stored;

  ASSERT_NO_FATAL_FAILURE(Start());
  const Placement again = FramedPlacement();
  EXPECT_EQ(again.FrameX, moved.FrameX);
  EXPECT_EQ(again.FrameY, moved.FrameY);
  EXPECT_EQ(again.X, moved.X);
  EXPECT_EQ(again.Y, moved.Y);
  ASSERT_EQ(CloseAndWait(), 0) << game_->Stderr();
}

// Another window taking the focus pauses the level, which waits for P when the game has
// the focus again.
TEST_F(WindowManaged, AnotherWindowTakingTheFocusPausesTheLevel) {
  StoreWindowLocation(100, 80);
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_NO_FATAL_FAILURE(Play());
  Command other;
  other.Argv = {CLICK_COUNTER_PATH};
  other.Env = DisplayEnv();
  auto started = Process::Start(other);
  ASSERT_TRUE(started.has_value()) << started.error().Message;
  Process counter = std::move(*started);
  auto counterWindow =
      desktop_->FindWindow("Click counter", counter.Pid(), std::chrono::seconds(60));
  ASSERT_TRUE(counterWindow.has_value()) << counterWindow.error().Message;
  ASSERT_TRUE(desktop_->Xdotool({"windowactivate", "--sync", *counterWindow}).has_value());
  ASSERT_TRUE(desktop_->Xdotool({"windowactivate", "--sync", window_}).has_value());
  ASSERT_NO_FATAL_FAILURE(ExpectPausedUntilP());
  ASSERT_TRUE(desktop_->Close(*counterWindow).has_value());
  EXPECT_TRUE(counter.Wait(std::chrono::seconds(30)).has_value());
  ASSERT_EQ(CloseAndWait(), 0) << game_->Stderr();
}

// Minimised, the window loses the focus and the level pauses; restored, it waits for P.
TEST_F(WindowManaged, AMinimisedLevelPausesAndWaitsForPWhenRestored) {
  StoreWindowLocation(100, 80);
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_NO_FATAL_FAILURE(Play());
  ASSERT_TRUE(desktop_->Xdotool({"windowminimize", "--sync", window_}).has_value());
  ASSERT_TRUE(desktop_->Xdotool({"windowactivate", "--sync", window_}).has_value());
  ASSERT_NO_FATAL_FAILURE(ExpectPausedUntilP());
  ASSERT_EQ(CloseAndWait(), 0) << game_->Stderr();
}

// The orange field's bounding box in the window's own pixels; right < left when there is
// none.
struct Box {
  int Left = 0, Top = 0, Right = -1, Bottom = -1;
};
Box OrangeIn(const ulmix::Image& shot) {
  Box box{shot.Width, shot.Height, -1, -1};
  for (int y = kWindowY; y < shot.Height; ++y) {
    for (int x = kWindowX; x < shot.Width; ++x) {
      if (!IsOrange(shot.ColorAt(x, y))) continue;
      box.Left = std::min(box.Left, x - kWindowX);
      box.Right = std::max(box.Right, x - kWindowX);
      box.Top = std::min(box.Top, y - kWindowY);
      box.Bottom = std::max(box.Bottom, y - kWindowY);
    }
  }
  return box;
}

// The window manager resizes the window: the screen is laid out for the size it gives,
// the field and its panel centred in the wider window, the field whole inside it.
TEST_F(WindowManaged, AResizeByTheWindowManagerIsLaidOutForTheNewSize) {
  StoreWindowLocation(100, 80);
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_NO_FATAL_FAILURE(Play());
  ASSERT_TRUE(desktop_->Xdotool({"windowsize", "--sync", window_, "1200", "500"}).has_value());
  EXPECT_TRUE(WaitForScreen(
      [](const ulmix::Image& s) {
        if (s.Width != kWindowX + 1200 || s.Height != kWindowY + 500) return false;
        const Box b = OrangeIn(s);
        return b.Right > b.Left && b.Left > 200 && b.Right < 1000 && b.Top > 0 && b.Bottom < 499;
      },
      "the level laid out for 1200 x 500"));
  ASSERT_EQ(CloseAndWait(), 0) << game_->Stderr();
}

}  // namespace
}  // namespace e2e
