#include "game/store_lock.h"

#include <gtest/gtest.h>
#if !defined(_WIN32)
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "tests/support/config_folder.h"
#include "ulmix/file_lock.h"
#include "ulmix/files.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

#if !defined(_WIN32)
std::set<std::string> NamesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

// The id of a process that has ended and been reaped.
pid_t GonePid() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}
#endif

class StoreLock : public hexaloo_testing::ConfigFolderTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ConfigFolderTest::SetUp());
    fs::create_directories(GameFolder());
  }
  std::string File() const { return (GameFolder() / "counter.txt").string(); }
};

TEST_F(StoreLock, AnUpdateWaitsForTheHolderAndFailsWithoutRunningWhenItDoesNotLetGo) {
  auto held = ulmix::FileLock::Take((GameFolder() / kStoreLockName).string(), 0ms);
  ASSERT_TRUE(held) << held.error().Message;
  bool ran = false;
  ulmix::Status update = UpdateUnderLock(
      File(),
      [&ran]() -> ulmix::Status {
        ran = true;
        return {};
      },
      10ms);
  ASSERT_FALSE(update);
  EXPECT_NE(update.error().Message.find(kStoreLockName), std::string::npos)
      << update.error().Message;
  EXPECT_FALSE(ran);
}

// Other processes (Windows: ulmix/native_windows_test.cpp starts its own).
#if !defined(_WIN32)
// Processes that each read a number, add one and write it back, thirty times, all at
// once: under the lock none writes over another's sum, so no addition is lost. Each store
// flushes the disk twice, which on a busy machine can keep the others waiting for seconds:
// they wait as long as it takes, since what is tested is the sum, not the patience.
TEST_F(StoreLock, ProcessesUpdatingAtOnceLoseNothing) {
  constexpr int kProcesses = 6, kAdditions = 30;
  constexpr auto kAsLongAsItTakes = std::chrono::hours(1);
  ASSERT_TRUE(ulmix::WriteFileAtomically(GameFolder().string(), "counter.txt", "0"));
  std::vector<pid_t> children;
  for (int p = 0; p < kProcesses; ++p) {
    const pid_t child = ::fork();
    if (child == 0) {
      for (int i = 0; i < kAdditions; ++i) {
        ulmix::Status added = UpdateUnderLock(
            File(),
            [this]() -> ulmix::Status {
              ULMIX_TRY_ASSIGN(std::string text, ulmix::ReadFile(File(), 64));
              return ulmix::WriteFileAtomically(GameFolder().string(), "counter.txt",
                                                std::to_string(std::stoi(text) + 1));
            },
            kAsLongAsItTakes);
        if (!added) {
          std::fprintf(stderr, "%s\n", added.error().Message.c_str());
          ::_exit(1);
        }
      }
      ::_exit(0);
    }
    children.push_back(child);
  }
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  EXPECT_EQ(ReadGameFile("counter.txt"), std::to_string(kProcesses * kAdditions));
}

// A game killed while storing leaves its temporary file; the next store removes it, and
// only the temporary files of that file whose games are gone.
TEST_F(StoreLock, TemporaryFilesOfGamesThatAreGoneAreRemoved) {
  const std::string gone = "counter.txt." + std::to_string(GonePid()) + ".tmp";
  const std::string mine = "counter.txt." + std::to_string(::getpid()) + ".tmp";
  const std::set<std::string> kept = {
      mine,
      // The first process lives as long as the system.
      "counter.txt.1.tmp",
      // Not the temporary file of a store of counter.txt.
      "other.txt." + std::to_string(GonePid()) + ".tmp",
      "counter.txt.12x.tmp",
      "counter.txt." + std::to_string(GonePid()) + "x.tmp",
      "counter.txt.tmp",
  };
  WriteGameFile(gone, "half");
  for (const std::string& name : kept) WriteGameFile(name, "kept");
  fs::create_symlink("/nowhere",
                     GameFolder() / ("counter.txt." + std::to_string(GonePid()) + ".tmp"));

  ASSERT_TRUE(UpdateUnderLock(File(), []() -> ulmix::Status { return {}; }));
  std::set<std::string> want = kept;
  want.insert(kStoreLockName);
  EXPECT_EQ(NamesIn(GameFolder()), want);
}

#endif

}  // namespace
}  // namespace game
