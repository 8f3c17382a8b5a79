#include "ulmix/file_lock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "tests/support/config_folder.h"
#include "ulmix/files.h"
#if !defined(_WIN32)
#include "tests/support/full_disk.h"
#endif

namespace ulmix {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class FileLockTest : public hexaloo_testing::ConfigFolderTest {
 protected:
  std::string LockPath() const { return dir_.FilePath("store.lock"); }
};

// Locks taken through two opens of the file exclude each other as those of two processes
// do: a holder makes the next wait, and then fail naming the file, until it lets go.
TEST_F(FileLockTest, OneHolderAtATimeAndTheNextAfterItLetsGo) {
  std::optional<Result<FileLock>> first(FileLock::Take(LockPath(), 0ms));
  ASSERT_TRUE(first->has_value()) << (*first).error().Message;
  EXPECT_TRUE(fs::is_regular_file(LockPath())) << "made when missing";

  Result<FileLock> second = FileLock::Take(LockPath(), 20ms);
  ASSERT_FALSE(second);
  EXPECT_NE(second.error().Message.find(LockPath()), std::string::npos) << second.error().Message;
  EXPECT_NE(second.error().Message.find("held it for more than 20 ms"), std::string::npos)
      << second.error().Message;

  first.reset();
  Result<FileLock> third = FileLock::Take(LockPath(), 0ms);
  EXPECT_TRUE(third) << third.error().Message;
}

// (Links to files and read-only disks of Windows: native_windows_test.cpp.)
#if !defined(_WIN32)
TEST_F(FileLockTest, ALinkOrAMissingFolderIsAnErrorNamingThePath) {
  std::ofstream(dir_.FilePath("elsewhere")) << "";
  fs::create_symlink(dir_.FilePath("elsewhere"), LockPath());
  Result<FileLock> link = FileLock::Take(LockPath(), 0ms);
  ASSERT_FALSE(link);
  EXPECT_NE(link.error().Message.find(LockPath()), std::string::npos) << link.error().Message;

  const std::string missing = dir_.FilePath("gone/store.lock");
  Result<FileLock> nowhere = FileLock::Take(missing, 0ms);
  ASSERT_FALSE(nowhere);
  EXPECT_NE(nowhere.error().Message.find(missing), std::string::npos) << nowhere.error().Message;
}

// A read-only folder, for real: a lock file there is locked all the same, and where there
// is none, no process can hold one, so the lock is given.
TEST_F(FileLockTest, AReadOnlyFolderStillGivesTheLock) {
  const fs::path withFile = dir_.FilePath("with-file");
  const fs::path withoutFile = dir_.FilePath("without-file");
  hexaloo_testing::SmallDisk kept(withFile, 64);
  hexaloo_testing::SmallDisk empty(withoutFile, 64);
  if (!kept.Mounted() || !empty.Mounted()) GTEST_SKIP() << "mounting a small disk needs root";
  std::ofstream(withFile / "store.lock") << "";
  ASSERT_TRUE(kept.MakeReadOnly());
  ASSERT_TRUE(empty.MakeReadOnly());

  Result<FileLock> held = FileLock::Take((withFile / "store.lock").string(), 0ms);
  ASSERT_TRUE(held) << held.error().Message;
  EXPECT_FALSE(FileLock::Take((withFile / "store.lock").string(), 0ms)) << "it is held";

  Result<FileLock> none = FileLock::Take((withoutFile / "store.lock").string(), 0ms);
  EXPECT_TRUE(none) << none.error().Message;
  EXPECT_FALSE(fs::exists(withoutFile / "store.lock"));
}

#endif

}  // namespace
}  // namespace ulmix
