// The order in which a stored file reaches the disk, seen through the calls themselves: the
// test program is linked with fsync, close and renameat wrapped (CMakeLists.txt), and the
// wrappers note each call on a file of the test's folder before passing it on.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ulmix/files.h"

namespace {

struct Call {
  std::string Name;  // fsync, close or rename
  std::string Path;  // the file or folder; for a rename the new name
  long long Size;    // a file's size at the call, -1 for a folder
  friend bool operator==(const Call&, const Call&) = default;
};

void PrintTo(const Call& call, std::ostream* out) {
  *out << call.Name << " " << call.Path << " (" << call.Size << ")";
}

// Calls are noted only on paths below this folder, while a test records.
std::string recordedFolder;
std::vector<Call> recorded;

std::string PathOf(int fd) {
  std::error_code ec;
  std::filesystem::path path =
      std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), ec);
  return ec ? std::string() : path.string();
}

bool Below(const std::string& path) {
  return !recordedFolder.empty() && path.starts_with(recordedFolder);
}

void Note(const char* name, int fd) {
  const std::string path = PathOf(fd);
  if (!Below(path)) return;
  struct stat status {};
  ::fstat(fd, &status);
  recorded.push_back({name, path, S_ISDIR(status.st_mode) ? -1 : status.st_size});
}

}  // namespace

extern "C" {
int __real_fsync(int fd);
int __real_close(int fd);
int __real_renameat(int oldFolder, const char* oldName, int newFolder, const char* newName);

int __wrap_fsync(int fd) {
  Note("fsync", fd);
  return __real_fsync(fd);
}

int __wrap_close(int fd) {
  Note("close", fd);
  return __real_close(fd);
}

int __wrap_renameat(int oldFolder, const char* oldName, int newFolder, const char* newName) {
  const int result = __real_renameat(oldFolder, oldName, newFolder, newName);
  const std::string folder = PathOf(newFolder);
  if (result == 0 && Below(folder)) recorded.push_back({"rename", folder + "/" + newName, 0});
  return result;
}
}

namespace ulmix {
namespace {
namespace fs = std::filesystem;

class WriteOrderTest : public testing::Test {
 protected:
  void SetUp() override {
    Result<Dir> made = Dir::CreateTemporary("file_write_order_test");
    ASSERT_TRUE(made) << made.error().Message;
    dir_ = std::move(*made);
    root_ = fs::canonical(dir_.Path()).string();
    std::ofstream(root_ + "/settings.json") << "old";
    recordedFolder = root_;
  }
  void TearDown() override {
    recordedFolder.clear();
    recorded.clear();
    ASSERT_TRUE(dir_.Close());
  }

  // The calls a store makes: the temporary file beside `file` flushed whole, then closed,
  // renamed to its name, and its folder flushed.
  std::vector<Call> Durable(const std::string& file, long long size) const {
    const std::string folder = fs::path(file).parent_path().string();
    const std::string temporary = file + "." + std::to_string(::getpid()) + ".tmp";
    return {{"fsync", temporary, size},
            {"close", temporary, size},
            {"rename", file, 0},
            {"fsync", folder, -1},
            {"close", folder, -1}};
  }

  Dir dir_;
  std::string root_;
};

// Only the file's whole new content flushed before the rename keeps a crash from leaving
// a settings.json that is empty or cut short; only the folder flushed after it keeps the
// crash from bringing the old one back.
TEST_F(WriteOrderTest, TheContentReachesTheDiskBeforeTheNameAndTheNameAfterIt) {
  ASSERT_TRUE(WriteFileAtomically(root_, "settings.json", "new content"));
  EXPECT_EQ(recorded, Durable(root_ + "/settings.json", 11));
}

TEST_F(WriteOrderTest, AFileReachedThroughALinkIsFlushedInItsOwnFolder) {
  fs::create_directory(root_ + "/dotfiles");
  fs::rename(root_ + "/settings.json", root_ + "/dotfiles/settings.json");
  fs::create_symlink("dotfiles/settings.json", root_ + "/settings.json");
  ASSERT_TRUE(WriteFileKeepingLink(root_ + "/settings.json", "linked"));
  EXPECT_EQ(recorded, Durable(root_ + "/dotfiles/settings.json", 6));
}

TEST_F(WriteOrderTest, AnEncodedFileIsStoredTheSameWay) {
  ASSERT_TRUE(EncodeFile(root_ + "/star.png", [](std::ostream& out) -> Status {
    out << "pixels";
    return {};
  }));
  EXPECT_EQ(recorded, Durable(root_ + "/star.png", 6));
}

}  // namespace
}  // namespace ulmix
