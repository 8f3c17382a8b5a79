// The game's window under a reparenting window manager (openbox), as most players have it:
// its place over several starts, a move, minimising and restoring, a resize.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "tests/e2e/game_session.h"
#include "tests/e2e/scratch.h"
#include "tests/e2e/screen.h"
#include "tests/e2e/window_placement.h"

namespace e2e {
namespace {

using namespace std::chrono_literals;

constexpr int kScreenW = 1600, kScreenH = 1200;

class WindowManaged : public GameSession {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartDesktop(kScreenW, kScreenH));
    ASSERT_NO_FATAL_FAILURE(StartWindowManager());
  }

  void Start() { ASSERT_NO_FATAL_FAILURE(StartGame(DisplayEnv())); }

  unsigned long Id() const { return std::strtoul(window_.c_str(), nullptr, 10); }

  // Waits until the window's placement satisfies `is`; the last one seen otherwise.
  Placement PlacementWhen(const std::function<bool(const Placement&)>& is) {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    Placement seen;
    while (std::chrono::steady_clock::now() < deadline) {
      if (auto p = ReadPlacement(xvfb_->Display(), Id())) {
        seen = *p;
        if (is(seen)) break;
      }
      std::this_thread::sleep_for(50ms);
    }
    return seen;
  }
  Placement FramedPlacement() {
    return PlacementWhen([](const Placement& p) { return p.Framed(); });
  }

  // The screenshot with the window's pixels where the screen predicates look for them, at
  // (kWindowX, kWindowY), wherever the window manager put the window.
  static ulmix::Image AtTheUsualPlace(const ulmix::Image& shot, const Placement& p) {
    ulmix::Image moved(kWindowX + kWindowW, kWindowY + kWindowH);
    for (int y = 0; y < kWindowH; ++y) {
      for (int x = 0; x < kWindowW; ++x) {
        const int fromX = p.X + x, fromY = p.Y + y;
        if (fromX >= shot.Width || fromY >= shot.Height) continue;
        moved.Set(kWindowX + x, kWindowY + y, shot.ColorAt(fromX, fromY));
      }
    }
    return moved;
  }
  std::optional<ulmix::Image> WaitForWindow(const std::function<bool(const ulmix::Image&)>& is,
                                            const char* what, const Placement& p) {
    return WaitForScreen([&](const ulmix::Image& s) { return is(AtTheUsualPlace(s, p)); }, what);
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

// Minimised, the window loses the focus and the level pauses; restored, it waits for P.
TEST_F(WindowManaged, AMinimisedLevelPausesAndWaitsForPWhenRestored) {
  StoreWindowLocation(100, 80);
  ASSERT_NO_FATAL_FAILURE(Start());
  const Placement p = FramedPlacement();
  ASSERT_NO_FATAL_FAILURE(MouseTo(0, 0));
  ASSERT_TRUE(WaitForWindow(IsMainMenu, "the main menu", p));
  ASSERT_NO_FATAL_FAILURE(Keys("Return"));
  ASSERT_TRUE(WaitForWindow(IsLevel, "the level", p));
  ASSERT_TRUE(desktop_->Xdotool({"windowminimize", "--sync", window_}).has_value());
  ASSERT_TRUE(desktop_->Xdotool({"windowactivate", "--sync", window_}).has_value());
  ASSERT_TRUE(WaitForWindow(ShowsPaused, "the pause veil after restoring", p));
  ASSERT_NO_FATAL_FAILURE(Keys("p"));
  EXPECT_TRUE(WaitForWindow([](const ulmix::Image& s) { return IsLevel(s) && !ShowsPaused(s); },
                            "the level resumed", p));
  ASSERT_EQ(CloseAndWait(), 0) << game_->Stderr();
}

// The window manager resizes the window: the screen is laid out for the size it gives.
TEST_F(WindowManaged, AResizeByTheWindowManagerIsLaidOutForTheNewSize) {
  StoreWindowLocation(100, 80);
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_NO_FATAL_FAILURE(MouseTo(0, 0));
  ASSERT_NO_FATAL_FAILURE(Keys("Return"));
  ASSERT_TRUE(desktop_->Xdotool({"windowsize", "--sync", window_, "1200", "500"}).has_value());
  const Placement p = PlacementWhen([](const Placement& q) { return q.FrameWidth > 1100; });
  // The orange field lies inside the window, centred with its panel in the wider window.
  EXPECT_TRUE(WaitForScreen(
      [&](const ulmix::Image& s) {
        int left = s.Width, right = -1, top = s.Height;
        for (int y = p.Y; y < p.Y + 500 && y < s.Height; ++y) {
          for (int x = p.X; x < p.X + 1200 && x < s.Width; ++x) {
            if (!IsOrange(s.ColorAt(x, y))) continue;
            left = std::min(left, x - p.X);
            right = std::max(right, x - p.X);
            top = std::min(top, y - p.Y);
          }
        }
        return right > left && left > 200 && right < 1000 && top > 0;
      },
      "the level laid out for 1200 x 500"));
  ASSERT_EQ(CloseAndWait(), 0) << game_->Stderr();
}

}  // namespace
}  // namespace e2e
