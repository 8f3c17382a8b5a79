#include "ulmix/temp_dirs.h"

#include <gtest/gtest.h>
#if !defined(_WIN32)
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "tests/support/scoped_env.h"
#include "ulmix/log.h"

namespace ulmix {
namespace {
namespace fs = std::filesystem;

// A $TMPDIR of the test's own, so only its folders are judged.
class TempDirsTest : public testing::Test {
 protected:
  void SetUp() override {
    Result<Dir> made = Dir::CreateTemporary("temp_dirs_test");
    ASSERT_TRUE(made) << made.error().Message;
    tmp_ = std::move(*made);
    tmpdir_.emplace(hexaloo_testing::kTempHome, tmp_.Path());
  }
  void TearDown() override {
    tmpdir_.reset();
    ASSERT_TRUE(tmp_.Close());
  }

  std::set<std::string> Names() const {
    std::set<std::string> found;
    for (const auto& entry : fs::directory_iterator(tmp_.Path())) {
      found.insert(entry.path().filename().string());
    }
    return found;
  }

#if !defined(_WIN32)
  enum class Ending { KilledOutright, Fatal };

  // The folder of a child process that made one and then ended so.
  std::string FolderOfAChildThatEnded(Ending ending) const {
    int channel[2];
    EXPECT_EQ(::pipe(channel), 0);
    pid_t child = ::fork();
    if (child == 0) {
      auto dir = LockedTempDir::Create("sdlui");
      std::string path = dir ? dir->Folder().Path() : "";
      // A short write shows as a wrong path in the parent.
      (void)!::write(channel[1], path.data(), path.size());
      ::close(channel[1]);
      if (ending == Ending::Fatal) Fatal("ended on purpose");
      ::pause();
      std::_Exit(0);
    }
    ::close(channel[1]);
    char path[4096];
    ssize_t got = ::read(channel[0], path, sizeof path);
    ::close(channel[0]);
    if (ending == Ending::KilledOutright) ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_EQ(ending == Ending::Fatal ? WIFEXITED(status) && WEXITSTATUS(status) == 1
                                      : WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL,
              true)
        << "status " << status;
    return std::string(path, got > 0 ? static_cast<std::size_t>(got) : 0);
  }

#endif

  Dir tmp_;
  std::optional<hexaloo_testing::ScopedEnv> tmpdir_;
};

TEST_F(TempDirsTest, AFolderGoesWithItsOwnerAndItsLock) {
  std::string path;
  {
    auto dir = LockedTempDir::Create("sdlui");
    ASSERT_TRUE(dir) << dir.error().Message;
    path = dir->Folder().Path();
    EXPECT_EQ(Names(), std::set<std::string>{fs::path(path).filename().string()});
    EXPECT_TRUE(fs::is_regular_file(fs::path(path) / "lock"));
    // A running game's folder is not taken for a stale one, not even by itself.
    RemoveStaleTempDirs("sdlui");
    EXPECT_TRUE(fs::exists(path));
  }
  EXPECT_FALSE(fs::exists(path));
}

// The endings of another process (Windows: native_windows_test.cpp starts one).
#if !defined(_WIN32)
// Fatal skips every destructor, so its clean-ups remove the folder.
TEST_F(TempDirsTest, AFatalErrorRemovesTheFolder) {
  const std::string path = FolderOfAChildThatEnded(Ending::Fatal);
  ASSERT_TRUE(path.starts_with(tmp_.Path())) << path;
  EXPECT_FALSE(fs::exists(path));
  EXPECT_TRUE(Names().empty());
}

// A game killed outright cannot clean up; the next one removes what it left, and only
// that: not a live game's folder, nor other programs' folders or files, nor links (also one
// to a folder that would be stale, and that folder through it).
TEST_F(TempDirsTest, TheFoldersOfKilledRunsAreRemovedAtTheNextStart) {
  const std::string stale = FolderOfAChildThatEnded(Ending::KilledOutright);
  ASSERT_FALSE(stale.empty());
  ASSERT_TRUE(fs::exists(fs::path(stale) / "lock"));
  auto live = LockedTempDir::Create("sdlui");
  ASSERT_TRUE(live);
  fs::create_directory(fs::path(tmp_.Path()) / "sdlui123");  // without a lock: not ours to judge
  fs::create_directory(fs::path(tmp_.Path()) / "sdluiX1");
  std::ofstream(fs::path(tmp_.Path()) / "sdluiX1" / "lock") << "a name that is not ours";
  fs::create_directory(fs::path(tmp_.Path()) / "sdlui");
  std::ofstream(fs::path(tmp_.Path()) / "sdlui" / "lock") << "nor is the bare prefix";
  std::ofstream(fs::path(tmp_.Path()) / "sdlui77") << "a file";
  fs::create_directory_symlink(stale, fs::path(tmp_.Path()) / "sdlui88");
  const fs::path elsewhere = fs::path(tmp_.Path()) / "elsewhere" / "sdlui5";
  fs::create_directories(elsewhere);
  std::ofstream(elsewhere / "lock") << "nobody holds it";
  fs::create_directory_symlink(elsewhere, fs::path(tmp_.Path()) / "sdlui99");
  const std::set<std::string> kept = {fs::path(live->Folder().Path()).filename().string(),
                                      "sdlui123",
                                      "sdluiX1",
                                      "sdlui",
                                      "sdlui77",
                                      "sdlui88",
                                      "sdlui99",
                                      "elsewhere"};

  RemoveStaleTempDirs("sdlui");
  EXPECT_FALSE(fs::exists(stale));
  EXPECT_EQ(Names(), kept);
  EXPECT_TRUE(fs::exists(elsewhere / "lock"));
}

// The folders of another user's games are that user's to remove, even when nobody holds
// their locks (here: one the test makes and gives away, which needs root).
TEST_F(TempDirsTest, AnotherUsersFolderIsLeftAlone) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a folder to another user";
  const fs::path foreign = fs::path(tmp_.Path()) / "sdlui4242";
  fs::create_directory(foreign);
  std::ofstream(foreign / "lock") << "nobody holds it";
  constexpr uid_t kNobody = 65534;
  ASSERT_EQ(::chown(foreign.c_str(), kNobody, kNobody), 0);
  ASSERT_EQ(::chown((foreign / "lock").c_str(), kNobody, kNobody), 0);

  RemoveStaleTempDirs("sdlui");
  EXPECT_TRUE(fs::exists(foreign / "lock"));
}

#endif

}  // namespace
}  // namespace ulmix
