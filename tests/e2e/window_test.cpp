#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "tests/e2e/process.h"
#include "tests/e2e/scratch.h"
#include "tests/e2e/x11.h"
#include "tests/e2e/xvfb.h"

namespace e2e {
namespace {

using namespace std::chrono_literals;

constexpr const char* title = "Hexaloo - ZOLP 2021";

// The game on its own X server, started in a scratch folder.
class GameWindow : public testing::Test {
 protected:
  void SetUp() override {
    auto session = XvfbSession::Start(1600, 1200);
    ASSERT_TRUE(session.has_value()) << session.error().message;
    xvfb_ = std::move(*session);
    desktop_.emplace(*xvfb_);
  }

  void start() {
    Environment env = xvfb_->Env();
    env.Set("SDL_VIDEODRIVER", "x11").Set("SDL_RENDER_DRIVER", "software");
    // In the sanitizer build SDL unloads the X libraries it opened before the leak check
    // runs, so their allocations cannot be matched by a suppression; leaks of the game's
    // own code are checked by the unit and back-end tests, which run without X.
    env.Set("ASAN_OPTIONS", env.Get("ASAN_OPTIONS") + ":detect_leaks=0");
    auto game = Process::Start(scratch_.Game({}, env));
    ASSERT_TRUE(game.has_value()) << game.error().message;
    game_.emplace(std::move(*game));
    auto window = desktop_->FindWindow(title, 30s);
    ASSERT_TRUE(window.has_value()) << window.error().message << "\n" << game_->Stderr();
    window_ = *window;
  }

  // Closes the window as its close button would and waits for the game to end.
  int closeAndWait() {
    EXPECT_TRUE(desktop_->Close(window_).has_value());
    auto status = game_->Wait(30s);
    EXPECT_TRUE(status.has_value()) << status.error().message;
    return status.value_or(-1);
  }

  Scratch scratch_;
  std::unique_ptr<XvfbSession> xvfb_;
  std::optional<Desktop> desktop_;
  std::optional<Process> game_;
  std::string window_;
};

TEST_F(GameWindow, OpensAtTheStoredLocationAndStoresWhereItWasMoved) {
  WriteFile(scratch_.SettingsFile(),
            "{\"Window\":{\"Location\":{\"X\":120,\"Y\":80},\"Size\":{\"X\":640,\"Y\":480}}}");
  start();
  ASSERT_FALSE(window_.empty());

  auto name = desktop_->WindowName(window_);
  ASSERT_TRUE(name.has_value());
  EXPECT_EQ(*name, title);
  auto geometry = desktop_->Geometry(window_);
  ASSERT_TRUE(geometry.has_value()) << geometry.error().message;
  EXPECT_EQ(geometry->X, 120);
  EXPECT_EQ(geometry->Y, 80);
  EXPECT_EQ(geometry->Width, 1024);
  EXPECT_EQ(geometry->Height, 768);

  // The window shows the game's background colour near its bottom-left corner.
  auto shot =
      desktop_->WaitForColor(120 + 4, 80 + 768 - 4, ulmix::Color{0x49, 0x49, 0x49, 255}, 20s);
  EXPECT_TRUE(shot.has_value()) << shot.error().message;

  ASSERT_TRUE(desktop_->Move(window_, 300, 200).has_value());
  auto moved = desktop_->Geometry(window_);
  ASSERT_TRUE(moved.has_value());
  EXPECT_EQ(moved->X, 300);

  EXPECT_EQ(closeAndWait(), 0) << game_->Stderr();
  EXPECT_EQ(ReadFile(scratch_.SettingsFile()),
            "{\"Window\":{\"Location\":{\"X\":300,\"Y\":200},\"Size\":{\"X\":1024,\"Y\":768},"
            "\"VSync\":true}}\n");
}

TEST_F(GameWindow, ANeverMovedWindowStoresNoLocation) {
  start();
  ASSERT_FALSE(window_.empty());
  EXPECT_EQ(closeAndWait(), 0) << game_->Stderr();
  EXPECT_EQ(ReadFile(scratch_.SettingsFile()),
            "{\"Window\":{\"Location\":null,\"Size\":{\"X\":1024,\"Y\":768},\"VSync\":true}}\n");
}

}  // namespace
}  // namespace e2e
