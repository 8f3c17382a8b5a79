#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/game_session.h"
#include "tests/e2e/map_watch.h"
#include "tests/e2e/scratch.h"
#include "tests/e2e/screen.h"
#include "tests/e2e/x11.h"

namespace e2e {
namespace {

using namespace std::chrono_literals;

// The desktop, and where the fullscreen test asks the window to open.
constexpr int kScreenW = 1600, kScreenH = 1200;
constexpr int kPlaceX = 300, kPlaceY = 200;

// The game on its own X server, started in a scratch folder.
class GameWindow : public GameSession {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartDesktop(kScreenW, kScreenH)); }

  void Start() { StartGame(DisplayEnv()); }
};

TEST_F(GameWindow, OpensAtTheStoredLocationAndStoresWhereItWasMoved) {
  WriteFile(scratch_.SettingsFile(),
            "{\"Window\":{\"Location\":{\"X\":120,\"Y\":80},\"Size\":{\"X\":640,\"Y\":480}}}");
  Start();
  ASSERT_FALSE(window_.empty());

  auto name = desktop_->WindowName(window_);
  ASSERT_TRUE(name.has_value());
  EXPECT_EQ(*name, kGameTitle);
  auto geometry = desktop_->Geometry(window_);
  ASSERT_TRUE(geometry.has_value()) << geometry.error().Message;
  EXPECT_EQ(geometry->X, 120);
  EXPECT_EQ(geometry->Y, 80);
  EXPECT_EQ(geometry->Width, 1024);
  EXPECT_EQ(geometry->Height, 768);

  // The window shows the game's background colour near its bottom-left corner.
  auto shot =
      desktop_->WaitForColor(120 + 4, 80 + 768 - 4, ulmix::Color{0x49, 0x49, 0x49, 255}, 20s);
  EXPECT_TRUE(shot.has_value()) << shot.error().Message;

  ASSERT_TRUE(desktop_->Move(window_, 300, 200).has_value());
  auto moved = desktop_->Geometry(window_);
  ASSERT_TRUE(moved.has_value());
  EXPECT_EQ(moved->X, 300);

  EXPECT_EQ(CloseAndWait(), 0) << game_->Stderr();
  EXPECT_EQ(ReadFile(scratch_.SettingsFile()),
            "{\"Window\":{\"Location\":{\"X\":300,\"Y\":200},\"Size\":{\"X\":1024,\"Y\":768},"
            "\"VSync\":true}}\n");
}

// The window that shows is the one the game keeps: none shows first and goes again, which a
// desktop would list for a moment and a test that found it would be left holding.
TEST_F(GameWindow, TheOnlyWindowThatShowsIsTheOneThatStays) {
  std::unique_ptr<MapWatch> watch = MapWatch::Start(server_->Display());
  ASSERT_NE(watch, nullptr);
  Start();
  ASSERT_FALSE(window_.empty());
  ASSERT_TRUE(WaitForScreen(IsMainMenu, "the main menu"));
  EXPECT_EQ(watch->Mapped(), std::vector<unsigned long>{std::stoul(window_)});
  EXPECT_EQ(CloseAndWait(), 0) << game_->Stderr();
}

TEST_F(GameWindow, ANeverMovedWindowStoresNoLocation) {
  Start();
  ASSERT_FALSE(window_.empty());
  EXPECT_EQ(CloseAndWait(), 0) << game_->Stderr();
  EXPECT_EQ(ReadFile(scratch_.SettingsFile()),
            "{\"Window\":{\"Location\":null,\"Size\":{\"X\":1024,\"Y\":768},\"VSync\":true}}\n");
}

// A relative XDG_CONFIG_HOME is no folder by the XDG rules. Neither the game nor the
// sound client it starts writes below the working directory: PulseAudio's, without a
// sound server to reach and without XDG_RUNTIME_DIR, would make its runtime folder below
// XDG_CONFIG_HOME.
TEST_F(GameWindow, ARelativeConfigurationFolderLeavesTheWorkingDirectoryEmpty) {
  Command game = scratch_.Game({}, DisplayEnv());
  game.Env.Set("XDG_CONFIG_HOME", "relcfg").Set("SDL_AUDIODRIVER", "pulseaudio");
  game.Env.Unset("XDG_RUNTIME_DIR");
  StartGame(game);
  ASSERT_FALSE(window_.empty());
  EXPECT_EQ(CloseAndWait(), 0) << game_->Stderr();
  EXPECT_TRUE(std::filesystem::is_empty(scratch_.Work()))
      << std::filesystem::directory_iterator(scratch_.Work())->path();
  EXPECT_TRUE(std::filesystem::exists(scratch_.Home() / ".config/zolp2021_hexaloo/settings.json"));
}

// Whether the window shows the main menu laid out for its size: the title (the
// text-coloured pixels of the window's upper third) centred in it, and the chosen entry
// lit in Primary, which no other screen shows.
bool ShowsTheMenuCentred(const ulmix::Image& shot, const WindowGeometry& g) {
  int left = g.Width, right = -1, lit = 0;
  for (int y = g.Y; y < g.Y + g.Height && y < shot.Height; ++y) {
    for (int x = g.X; x < g.X + g.Width && x < shot.Width; ++x) {
      const ulmix::Color c = shot.ColorAt(x, y);
      if (c == kPrimary) ++lit;
      if (c != kText || y >= g.Y + g.Height / 3) continue;
      left = std::min(left, x - g.X);
      right = std::max(right, x - g.X);
    }
  }
  return lit > 50 && right > left && std::abs((left + right) / 2.0 - g.Width / 2.0) < 12;
}

class Fullscreen : public GameWindow {
 protected:
  // Waits until the window's geometry satisfies `is`; the last one seen otherwise.
  WindowGeometry GeometryWhen(const std::function<bool(const WindowGeometry&)>& is) {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    WindowGeometry seen;
    while (std::chrono::steady_clock::now() < deadline) {
      auto geometry = desktop_->Geometry(window_);
      if (geometry) seen = *geometry;
      if (geometry && is(seen)) break;
      std::this_thread::sleep_for(100ms);
    }
    return seen;
  }

  static bool CoversTheScreen(const WindowGeometry& g) {
    return g.X == 0 && g.Y == 0 && g.Width == kScreenW && g.Height == kScreenH;
  }
  static bool IsTheWindow(const WindowGeometry& g) {
    return g.Width == kWindowW && g.Height == kWindowH;
  }

  // The stored settings' window part.
  nlohmann::json StoredWindow() const {
    return nlohmann::json::parse(ReadFile(scratch_.SettingsFile()), nullptr, false)["Window"];
  }
  // The stored location is the corner of the window's frame where it opened, before and
  // after fullscreen, and not the screen's corner where fullscreen put it.
  static void ExpectTheWindowsPlace(const nlohmann::json& stored) {
    EXPECT_EQ(stored["Location"], (nlohmann::json{{"X", kPlaceX}, {"Y", kPlaceY}}))
        << stored.dump();
    EXPECT_EQ(stored["Size"], (nlohmann::json{{"X", kWindowW}, {"Y", kWindowH}}));
  }
};

TEST_F(Fullscreen, F11CoversTheScreenAndTheWindowKeepsItsPlaceForTheNextStart) {
  ASSERT_NO_FATAL_FAILURE(StartWindowManager());
  StoreWindowLocation(kPlaceX, kPlaceY);
  Start();
  // Away from the menu's entries, which would follow the pointer.
  ASSERT_NO_FATAL_FAILURE(MouseTo(2, 2));
  ASSERT_TRUE(IsTheWindow(GeometryWhen(IsTheWindow)));
  ASSERT_TRUE(WaitForScreen(
      [&](const ulmix::Image& s) {
        return ShowsTheMenuCentred(s, desktop_->Geometry(window_).value_or(WindowGeometry{}));
      },
      "the menu in its window"));
  const Placement framed = FramedPlacement();
  EXPECT_EQ(framed.FrameX, kPlaceX);
  EXPECT_EQ(framed.FrameY, kPlaceY);

  ASSERT_NO_FATAL_FAILURE(Keys("F11"));
  const WindowGeometry full = GeometryWhen(CoversTheScreen);
  ASSERT_TRUE(CoversTheScreen(full))
      << full.X << "," << full.Y << " " << full.Width << "x" << full.Height;
  // Laid out anew for the screen, and drawn to its far corner.
  EXPECT_TRUE(WaitForScreen(
      [&](const ulmix::Image& s) {
        return ShowsTheMenuCentred(s, full) && s.ColorAt(kScreenW - 2, kScreenH - 2) == kBackground;
      },
      "the menu over the whole screen"));

  // Quit while fullscreen: the choice is stored, and the window's place is kept.
  ASSERT_EQ(CloseAndWait(), 0) << game_->Stderr();
  nlohmann::json stored = StoredWindow();
  EXPECT_EQ(stored["Fullscreen"], true);
  ExpectTheWindowsPlace(stored);

  // The next start comes up fullscreen; Alt+Enter gives the window back, and is not
  // also the menu's Enter.
  Start();
  EXPECT_TRUE(CoversTheScreen(GeometryWhen(CoversTheScreen)));
  ASSERT_NO_FATAL_FAILURE(Keys("alt+Return"));
  const WindowGeometry back = GeometryWhen(IsTheWindow);
  ASSERT_TRUE(IsTheWindow(back)) << back.Width << "x" << back.Height;
  EXPECT_TRUE(WaitForScreen([&](const ulmix::Image& s) { return ShowsTheMenuCentred(s, back); },
                            "the menu in its window again"));
  const Placement again = PlacementWhen([](const Placement& p) { return p.FrameX == kPlaceX; });
  EXPECT_EQ(again.FrameX, kPlaceX);
  EXPECT_EQ(again.FrameY, kPlaceY);
  ASSERT_EQ(CloseAndWait(), 0) << game_->Stderr();
  stored = StoredWindow();
  EXPECT_EQ(stored["Fullscreen"], false);
  ExpectTheWindowsPlace(stored);
}

// Without a window manager nobody grants fullscreen: the window stays as it was while SDL
// reports the display's size. The screen is laid out for the window it really has.
TEST_F(Fullscreen, WithoutAWindowManagerF11KeepsTheScreenLaidOutForTheWindow) {
  StoreWindowLocation(kWindowX, kWindowY);
  Start();
  ASSERT_NO_FATAL_FAILURE(MouseTo(2, 2));
  ASSERT_NO_FATAL_FAILURE(Keys("F11"));
  // A frame drawn after F11: the highlight moved to "Credits".
  ASSERT_NO_FATAL_FAILURE(Keys("Down"));
  const WindowGeometry window = GeometryWhen(IsTheWindow);
  ASSERT_TRUE(IsTheWindow(window));
  EXPECT_TRUE(WaitForScreen(
      [&](const ulmix::Image& s) {
        const int credits = CountIn(s, 0, kWindowH * 2 / 3, kWindowW, kWindowH, Exactly(kPrimary));
        return credits > 50 && ShowsTheMenuCentred(s, window);
      },
      "the menu centred in the window after F11"));
  ASSERT_EQ(CloseAndWait(), 0) << game_->Stderr();
}

// A position stored for a screen that is gone, or beyond what a window position can be:
// the window opens where the system puts it, on the screen, and the stored position is
// kept for when that screen is back; only moving the window replaces it.
TEST_F(GameWindow, AStoredPositionOffEveryScreenOpensTheWindowOnTheScreen) {
  for (const char* location : {"{\"X\":100000,\"Y\":-100000}", "{\"X\":3000000000,\"Y\":80}"}) {
    SCOPED_TRACE(location);
    const std::string stored = std::string("{\"Window\":{\"Location\":") + location +
                               ",\"Size\":{\"X\":1024,\"Y\":768},\"VSync\":true}}\n";
    WriteFile(scratch_.SettingsFile(), stored);
    Start();
    ASSERT_FALSE(window_.empty());
    auto geometry = desktop_->Geometry(window_);
    ASSERT_TRUE(geometry.has_value()) << geometry.error().Message;
    EXPECT_GE(geometry->X, 0);
    EXPECT_GE(geometry->Y, 0);
    EXPECT_LE(geometry->X + geometry->Width, kScreenW);
    EXPECT_LE(geometry->Y + geometry->Height, kScreenH);
    EXPECT_EQ(CloseAndWait(), 0) << game_->Stderr();
    EXPECT_EQ(ReadFile(scratch_.SettingsFile()), stored);
  }
}

}  // namespace
}  // namespace e2e
