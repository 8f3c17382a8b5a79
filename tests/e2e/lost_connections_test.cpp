// The game's connections that go away under it: the X server it shows its window on, and
// the pipe its log goes to.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/e2e/game_session.h"
#include "tests/e2e/screen.h"
#include "tests/e2e/xvfb.h"

namespace e2e {
namespace {

using namespace std::chrono_literals;

class LostConnections : public GameSession {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartDesktop(1280, 1024));
    StoreWindowLocation(kWindowX, kWindowY);
  }

  bool SoundStoredOff() const {
    const auto settings = nlohmann::json::parse(ReadFile(scratch_.SettingsFile()), nullptr, false);
    return settings.is_object() && settings.value("Sound", true) == false;
  }
};

// The X server is killed under the game: the game logs which display went away, stores the
// settings (the sound switched off with M), removes its temporary folder and ends with
// status 1.
TEST_F(LostConnections, TheDisplayGoingAwayStoresTheSettingsAndRemovesTheTemporaryFolder) {
  ASSERT_NO_FATAL_FAILURE(StartGame(DisplayEnv()));
  ASSERT_TRUE(WaitForScreen(IsMainMenu, "the main menu"));
  ASSERT_NO_FATAL_FAILURE(Keys("m Down"));
  // The menu shows the move: the game has taken the keys.
  ASSERT_TRUE(WaitForScreen(IsMainMenu, "the main menu after the move"));
  // StartDesktop's server is an Xvfb.
  auto& xvfb = dynamic_cast<XvfbSession&>(*server_);
  const std::string display = xvfb.Display();
  xvfb.Kill();

  EXPECT_EQ(WaitForExit(), 1) << game_->Stderr();
  EXPECT_NE(game_->Stderr().find("the display " + display + " went away"), std::string::npos)
      << game_->Stderr();
  EXPECT_TRUE(SoundStoredOff()) << ReadFile(scratch_.SettingsFile());
  EXPECT_TRUE(FontCopiesLeft().empty());
}

// Standard error is a pipe whose reader has ended before the game writes its first line,
// as with `hexaloo 2>&1 | head -n 0`: every log line is dropped, and the game plays and
// ends as it would.
TEST_F(LostConnections, AClosedLogPipeLeavesTheGamePlaying) {
  int pipe[2];
  ASSERT_EQ(::pipe2(pipe, O_CLOEXEC), 0);
  ::close(pipe[0]);
  Command game = scratch_.Game({}, DisplayEnv());
  game.StderrFd = pipe[1];
  ASSERT_NO_FATAL_FAILURE(StartGame(game));
  ::close(pipe[1]);
  ASSERT_TRUE(WaitForScreen(IsMainMenu, "the main menu"));
  ASSERT_NO_FATAL_FAILURE(Keys("Return"));
  ASSERT_TRUE(WaitForScreen(IsLevel, "the level"));
  ASSERT_NO_FATAL_FAILURE(Keys("m Escape"));
  ASSERT_TRUE(WaitForScreen(IsMainMenu, "the main menu again"));
  ASSERT_NO_FATAL_FAILURE(Keys("Escape"));
  EXPECT_EQ(WaitForExit(), 0);
  EXPECT_TRUE(SoundStoredOff()) << ReadFile(scratch_.SettingsFile());
  EXPECT_TRUE(FontCopiesLeft().empty());
}

}  // namespace
}  // namespace e2e
