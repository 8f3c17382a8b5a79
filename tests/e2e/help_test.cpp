#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "tests/e2e/game_session.h"
#include "tests/e2e/screen.h"

namespace e2e {
namespace {

using namespace std::chrono_literals;

// Settings from before the help: the window's place and nothing else.
const std::string kBefore = "{\"Window\":{\"Location\":{\"X\":" + std::to_string(kWindowX) +
                            ",\"Y\":" + std::to_string(kWindowY) + "}}}";
// What the game writes back once it has shown the help.
const std::string kAfter =
    "{\"HelpShown\":true,\"Window\":{\"Location\":{\"X\":" + std::to_string(kWindowX) +
    ",\"Y\":" + std::to_string(kWindowY) + "},\"Size\":{\"X\":1024,\"Y\":768},\"VSync\":true}}\n";

class Help : public GameSession {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartDesktop(1280, 1024)); }

  void StartToTheMenu() {
    ASSERT_NO_FATAL_FAILURE(StartGame(DisplayEnv()));
    ASSERT_TRUE(WaitForScreen(IsMainMenu, "the main menu"));
  }
  // The level's first frame: the field, under the help or not.
  std::optional<ulmix::Image> FirstLevelFrame() {
    return WaitForScreen([](const ulmix::Image& shot) { return IsLevel(shot) || ShowsHelp(shot); },
                         "the level");
  }
};

// The very first game shows the keys and rules by itself, once: the next game, and the next
// start, do not. The key that closes the help takes no step.
TEST_F(Help, TheVeryFirstGameShowsTheHelpOnceAndTheSettingsRememberIt) {
  WriteFile(scratch_.SettingsFile(), kBefore);
  ASSERT_NO_FATAL_FAILURE(StartToTheMenu());
  ASSERT_NO_FATAL_FAILURE(Keys("Return"));
  std::optional<ulmix::Image> first = FirstLevelFrame();
  ASSERT_TRUE(first);
  EXPECT_TRUE(ShowsHelp(*first));
  EXPECT_FALSE(IsLevel(*first)) << "the field lies under the help's veil";

  ASSERT_NO_FATAL_FAILURE(Keys("s"));
  std::optional<ulmix::Image> level = WaitForScreen(IsLevel, "the level after the help");
  ASSERT_TRUE(level);
  EXPECT_FALSE(ShowsHelp(*level));
  EXPECT_FALSE(ScoreLine(*level).Second) << "the score is still 0: no step was taken";

  ASSERT_NO_FATAL_FAILURE(Keys("Escape"));
  ASSERT_TRUE(WaitForScreen(IsMainMenu, "the menu"));
  ASSERT_NO_FATAL_FAILURE(Keys("Return"));
  std::optional<ulmix::Image> second = FirstLevelFrame();
  ASSERT_TRUE(second);
  EXPECT_FALSE(ShowsHelp(*second)) << "a second game starts without it";
  ASSERT_NO_FATAL_FAILURE(Keys("Escape Escape"));
  ASSERT_EQ(WaitForExit(), 0) << game_->Stderr();
  EXPECT_EQ(ReadFile(scratch_.SettingsFile()), kAfter);

  ASSERT_NO_FATAL_FAILURE(StartToTheMenu());
  ASSERT_NO_FATAL_FAILURE(Keys("Return"));
  std::optional<ulmix::Image> next = FirstLevelFrame();
  ASSERT_TRUE(next);
  EXPECT_FALSE(ShowsHelp(*next)) << "nor does the next start";
  ASSERT_NO_FATAL_FAILURE(Keys("Escape Escape"));
  ASSERT_EQ(WaitForExit(), 0) << game_->Stderr();
  EXPECT_EQ(ReadFile(scratch_.SettingsFile()), kAfter) << "stored byte for byte";
}

// F1 and H show it over the menu; any key closes it without acting on the menu.
TEST_F(Help, F1OrHShowsItOverTheMenuAndAnyKeyClosesIt) {
  StoreWindowLocation(kWindowX, kWindowY);
  ASSERT_NO_FATAL_FAILURE(StartToTheMenu());
  for (const char* key : {"F1", "h"}) {
    SCOPED_TRACE(key);
    ASSERT_NO_FATAL_FAILURE(Keys(key));
    ASSERT_TRUE(WaitForScreen(ShowsHelp, "the help"));
    ASSERT_NO_FATAL_FAILURE(Keys("Escape"));
    ASSERT_TRUE(WaitForScreen(IsMainMenu, "the menu again"));
  }
  ASSERT_NO_FATAL_FAILURE(Keys("Escape"));
  EXPECT_EQ(WaitForExit(), 0) << game_->Stderr();
}

}  // namespace
}  // namespace e2e
