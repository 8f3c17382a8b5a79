// The game on a Wayland desktop, where SDL 2.26 shows it through XWayland: weston on its
// headless back end. It starts, shows the menu, plays a level, stores its settings, and
// reopens where it was.
#include <gtest/gtest.h>

#include <chrono>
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
constexpr int kPlaceX = 300, kPlaceY = 200;
// The compositor's frame around the window, at most, on each side.
constexpr int kFrame = 64;

class WaylandDesktop : public GameSession {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartWaylandDesktop(kScreenW, kScreenH)); }

  // Starts the game and waits for its main menu in a window of weston's desktop shell.
  void StartShown() {
    ASSERT_NO_FATAL_FAILURE(StartGame(DisplayEnv()));
    const unsigned long id = std::stoul(window_);
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!weston_->Shows(id) && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(50ms);
    }
    ASSERT_TRUE(weston_->Shows(id)) << "weston never showed window " << window_;
    ASSERT_TRUE(WaitForScreen(IsMainMenu, "the main menu"));
  }

  // Where the window stands on the desktop, inside the compositor's frame. The game draws
  // nothing new at the menu until something changes there, and weston tells the X server
  // where the window stands only with a new frame: the highlight goes down and up again.
  Placement PlacedWhereAsked() {
    Keys("Down Up");
    const Placement p =
        PlacementWhen([](const Placement& q) { return q.X >= kPlaceX && q.Y >= kPlaceY; });
    EXPECT_GE(p.X, kPlaceX);
    EXPECT_LT(p.X, kPlaceX + kFrame);
    EXPECT_GE(p.Y, kPlaceY);
    EXPECT_LT(p.Y, kPlaceY + kFrame);
    return p;
  }
};

// The game's window shows every screen through XWayland, and what the game stores brings
// it back to the same place at every start: weston's XWayland tells the window a wrong
// place, which the game must not store, and the settings stay byte for byte.
TEST_F(WaylandDesktop, PlaysStoresItsSettingsAndReopensWhereItWas) {
  StoreWindowLocation(kPlaceX, kPlaceY);
  ASSERT_NO_FATAL_FAILURE(StartShown());
  const Placement first = PlacedWhereAsked();
  ASSERT_NO_FATAL_FAILURE(Keys("Return"));
  ASSERT_TRUE(WaitForScreen(IsLevel, "the level"));
  // Sound off, which the settings keep.
  ASSERT_NO_FATAL_FAILURE(Keys("m"));
  ASSERT_EQ(CloseAndWait(), 0) << game_->Stderr();
  const std::string stored =
      "{\"HelpShown\":true,\"Sound\":false,\"Window\":{\"Location\":{\"X\":300,\"Y\":200},"
      "\"Size\":{\"X\":1024,\"Y\":768},\"VSync\":true}}\n";
  EXPECT_EQ(ReadFile(scratch_.SettingsFile()), stored);

  for (int start = 2; start <= 3; ++start) {
    SCOPED_TRACE(start);
    ASSERT_NO_FATAL_FAILURE(StartShown());
    const Placement again = PlacedWhereAsked();
    EXPECT_EQ(again.X, first.X);
    EXPECT_EQ(again.Y, first.Y);
    ASSERT_EQ(CloseAndWait(), 0) << game_->Stderr();
    EXPECT_EQ(ReadFile(scratch_.SettingsFile()), stored);
  }
}

}  // namespace
}  // namespace e2e
