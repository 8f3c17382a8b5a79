#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "tests/e2e/game_session.h"
#include "tests/e2e/scratch.h"
#include "tests/e2e/x11.h"

namespace e2e {
namespace {

using namespace std::chrono_literals;

// The game on its own X server, started in a scratch folder.
class GameWindow : public GameSession {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(startDesktop(1600, 1200)); }

  void start() { startGame(displayEnv()); }
};

TEST_F(GameWindow, OpensAtTheStoredLocationAndStoresWhereItWasMoved) {
  WriteFile(scratch_.SettingsFile(),
            "{\"Window\":{\"Location\":{\"X\":120,\"Y\":80},\"Size\":{\"X\":640,\"Y\":480}}}");
  start();
  ASSERT_FALSE(window_.empty());

  auto name = desktop_->WindowName(window_);
  ASSERT_TRUE(name.has_value());
  EXPECT_EQ(*name, gameTitle);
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
