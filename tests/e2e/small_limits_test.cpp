// The game under the small limits a user or an administrator can set (prlimit): a small
// stack, and too few processes for the game's threads. It plays where it can, and where it
// cannot it says what could not be started and ends with status 1, clean-ups done.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/e2e/game_session.h"
#include "tests/e2e/screen.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

class SmallLimits : public GameSession {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartDesktop(1280, 1024));
    StoreWindowLocation(kWindowX, kWindowY);
  }
};

// ulimit -s 64: the stack holds 64 KiB in all, and the game reads every file through a
// buffer on the heap. It plays a level and ends normally.
TEST_F(SmallLimits, AStackOf64KiBPlaysTheGame) {
  ASSERT_NO_FATAL_FAILURE(
      StartGame(WithLimits(scratch_.Game({}, DisplayEnv()), {"--stack=65536"})));
  ASSERT_TRUE(WaitForScreen(IsMainMenu, "the main menu"));
  ASSERT_NO_FATAL_FAILURE(Keys("Return"));
  ASSERT_TRUE(WaitForScreen(IsLevel, "the level"));
  ASSERT_NO_FATAL_FAILURE(Keys("Escape"));
  ASSERT_TRUE(WaitForScreen(IsMainMenu, "the main menu again"));
  ASSERT_NO_FATAL_FAILURE(Keys("Escape"));
  EXPECT_EQ(WaitForExit(), 0) << game_->Stderr();
  EXPECT_TRUE(FontCopiesLeft().empty());
}

// A user that owns nothing here, so that the process limit counts the game's threads only.
constexpr unsigned kOtherUser = 65534;

// ulimit -u: with room for one thread only SDL cannot start, with room for two (SDL takes
// the second) neither the sound device's thread nor the refresh thread can be made. The
// game names what could not be started and ends with status 1, never by an abort, with
// its temporary folder removed.
TEST_F(SmallLimits, ThreadsThatCannotBeMadeEndTheGameNamingThem) {
  if (::geteuid() != 0) GTEST_SKIP() << "a process limit binds an ordinary user only";
  // The way to the scratch is open to all; the home, the settings and $TMPDIR are the
  // user's.
  for (const fs::path& open : {scratch_.Home().parent_path(), scratch_.Work()}) {
    ASSERT_EQ(::chmod(open.c_str(), 0755), 0);
  }
  const Command game = AsUser(scratch_.Game({}, DisplayEnv()), kOtherUser);
  for (const auto& entry : fs::recursive_directory_iterator(scratch_.Home())) {
    ASSERT_EQ(::chown(entry.path().c_str(), kOtherUser, kOtherUser), 0) << entry.path();
  }
  ASSERT_EQ(::chown(scratch_.Home().c_str(), kOtherUser, kOtherUser), 0);
  struct Case {
    const char* Limit;
    const char* Said;
  } cases[] = {
      {"--nproc=1", "cannot start SDL: "},
      {"--nproc=2", "cannot start the refresh thread: Resource temporarily unavailable"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Limit);
    ProcessResult run = RunToTheEnd(WithLimits(game, {c.Limit}));
    EXPECT_EQ(run.ExitStatus, 1) << run.Stderr;
    EXPECT_NE(run.Stderr.find(c.Said), std::string::npos) << run.Stderr;
    EXPECT_EQ(run.Stderr.find("ended by"), std::string::npos) << run.Stderr;
    const auto settings = nlohmann::json::parse(ReadFile(scratch_.SettingsFile()), nullptr, false);
    EXPECT_EQ(settings["Window"]["Location"], nlohmann::json({{"X", kWindowX}, {"Y", kWindowY}}))
        << settings.dump();
    EXPECT_TRUE(FontCopiesLeft().empty());
  }
}

}  // namespace
}  // namespace e2e
