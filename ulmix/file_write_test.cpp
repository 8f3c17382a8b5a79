#include <gtest/gtest.h>
#if !defined(_WIN32)
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "tests/support/links.h"
#include "ulmix/files.h"
#include "ulmix/native.h"
#if !defined(_WIN32)
#include "tests/support/full_disk.h"
#endif

namespace ulmix {
namespace {
namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void Write(const fs::path& path, const std::string& content) {
  std::ofstream(path, std::ios::binary) << content;
}

std::set<std::string> NamesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

class WriteFileTest : public testing::Test {
 protected:
  void SetUp() override {
    Result<Dir> made = Dir::CreateTemporary("file_write_test");
    ASSERT_TRUE(made) << made.error().Message;
    dir_ = std::move(*made);
    root_ = dir_.Path();
  }
  void TearDown() override { ASSERT_TRUE(dir_.Close()); }

  Dir dir_;
  fs::path root_;
};

TEST_F(WriteFileTest, ReplacesTheFileAndLeavesNothingElse) {
  Write(root_ / "settings.json", "old");
  ASSERT_TRUE(WriteFileAtomically(root_.string(), "settings.json", "new content"));
  EXPECT_EQ(Read(root_ / "settings.json"), "new content");
  EXPECT_EQ(NamesIn(root_), std::set<std::string>{"settings.json"});
}

// (Windows: native_windows_test.cpp, on the full disk that Wine is given.)
#if !defined(_WIN32)
// A disk that is full, for real, and a file size limit: the write fails, names the file
// and the reason, the old file keeps every byte and no temporary file is left.
TEST_F(WriteFileTest, AFailingWriteLeavesTheOldFileExactlyAsItWas) {
  const std::string old = "{\"old\":true}\n";
  const std::string large(256 * 1024, 'n');
  {
    hexaloo_testing::SmallDisk disk(root_ / "disk", 64);
    if (disk.Mounted()) {
      Write(root_ / "disk" / "settings.json", old);
      Status written = WriteFileAtomically((root_ / "disk").string(), "settings.json", large);
      ASSERT_FALSE(written);
      EXPECT_NE(written.error().Message.find("No space left on device"), std::string::npos)
          << written.error().Message;
      EXPECT_EQ(Read(root_ / "disk" / "settings.json"), old);
      EXPECT_EQ(NamesIn(root_ / "disk"), std::set<std::string>{"settings.json"});

      disk.FillUp();
      EXPECT_FALSE(WriteFileAtomically((root_ / "disk").string(), "settings.json", "{}"));
      EXPECT_EQ(Read(root_ / "disk" / "settings.json"), old);
      EXPECT_EQ(NamesIn(root_ / "disk"), (std::set<std::string>{"filler", "settings.json"}));
    }
  }
  Write(root_ / "settings.json", old);
  Status written;
  {
    hexaloo_testing::FileSizeLimit limit(4096);
    written = WriteFileAtomically(root_.string(), "settings.json", large);
  }
  ASSERT_FALSE(written);
  EXPECT_NE(written.error().Message.find("settings.json." + std::to_string(::getpid()) + ".tmp"),
            std::string::npos);
  EXPECT_NE(written.error().Message.find("File too large"), std::string::npos)
      << written.error().Message;
  EXPECT_EQ(Read(root_ / "settings.json"), old);
  EXPECT_EQ(NamesIn(root_), (std::set<std::string>{"disk", "settings.json"}));
}

// A link or a FIFO where the file belongs is replaced by the plain file; what the link led
// to stays untouched.
TEST_F(WriteFileTest, WhatStandsAtTheNameIsReplacedNotWrittenThrough) {
  Write(root_ / "outside", "outside");
  fs::create_directory(root_ / "images");
  fs::create_symlink(root_ / "outside", root_ / "images" / "star.png");
  fs::create_symlink(root_ / "nowhere", root_ / "images" / "heart.png");
  ASSERT_EQ(::mkfifo((root_ / "images" / "fifo.png").c_str(), 0600), 0);
  for (const char* name : {"images/star.png", "images/heart.png", "images/fifo.png"}) {
    ASSERT_TRUE(WriteFileAtomically(root_.string(), name, "strip")) << name;
    EXPECT_FALSE(fs::is_symlink(root_ / name)) << name;
    EXPECT_TRUE(fs::is_regular_file(root_ / name)) << name;
    EXPECT_EQ(Read(root_ / name), "strip");
  }
  EXPECT_EQ(Read(root_ / "outside"), "outside");
  EXPECT_FALSE(fs::exists(root_ / "nowhere"));
}

mode_t ModeOf(const fs::path& path) {
  struct stat status {};
  EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
  return status.st_mode & 07777;
}

// A private or read-only file stays so when it is replaced, also through a kept link, and so
// does one a group or everyone may write, which the game's own umask would not give; a new
// file, and one in place of a link, gets the mode of a new file.
TEST_F(WriteFileTest, TheReplacementKeepsTheModeOfTheFileItReplaces) {
  const mode_t mask = ::umask(022);
  for (mode_t mode : {0600, 0444, 0640, 0604, 0755, 0664, 0666}) {
    SCOPED_TRACE(mode);
    Write(root_ / "settings.json", "old");
    ASSERT_EQ(::chmod((root_ / "settings.json").c_str(), mode), 0);
    ASSERT_TRUE(WriteFileAtomically(root_.string(), "settings.json", "new"));
    EXPECT_EQ(Read(root_ / "settings.json"), "new");
    EXPECT_EQ(ModeOf(root_ / "settings.json"), mode);
  }
  fs::create_directory(root_ / "dotfiles");
  Write(root_ / "dotfiles" / "kept.json", "old");
  ASSERT_EQ(::chmod((root_ / "dotfiles" / "kept.json").c_str(), 0600), 0);
  fs::create_symlink("dotfiles/kept.json", root_ / "kept.json");
  ASSERT_TRUE(WriteFileKeepingLink((root_ / "kept.json").string(), "new"));
  EXPECT_EQ(ModeOf(root_ / "dotfiles" / "kept.json"), 0600u);

  ASSERT_TRUE(WriteFileAtomically(root_.string(), "fresh.json", "new"));
  EXPECT_EQ(ModeOf(root_ / "fresh.json"), 0644u);
  fs::create_symlink("dotfiles/kept.json", root_ / "replaced.json");
  ASSERT_TRUE(WriteFileAtomically(root_.string(), "replaced.json", "new"));
  EXPECT_EQ(ModeOf(root_ / "replaced.json"), 0644u);
  EXPECT_EQ(Read(root_ / "dotfiles" / "kept.json"), "new") << "the link's file is not touched";
  ::umask(mask);
}

#endif

// A folder on the way that is a link is not entered, whether it exists or would be made.
TEST_F(WriteFileTest, AFolderLinkOnTheWayIsRefusedAndNamed) {
  fs::create_directories(root_ / "elsewhere");
  fs::create_directory(root_ / "resources");
  ASSERT_TRUE(hexaloo_testing::MakeFolderLink(root_ / "elsewhere", root_ / "resources" / "images"));
  for (MissingFolders missing : {MissingFolders::Refused, MissingFolders::Made}) {
    Status written =
        WriteFileAtomically(root_.string(), "resources/images/star.png", "strip", missing);
    ASSERT_FALSE(written);
    EXPECT_NE(
        written.error().Message.find(JoinPath(root_.string(), "resources/images") + ": a link"),
        std::string::npos)
        << written.error().Message;
  }
  EXPECT_TRUE(fs::is_empty(root_ / "elsewhere"));
  hexaloo_testing::RemoveFolderLink(root_ / "resources" / "images");
}

TEST_F(WriteFileTest, MakesMissingFoldersOnlyWhenAsked) {
  EXPECT_FALSE(WriteFileAtomically(root_.string(), "images/star.png", "strip"));
  EXPECT_FALSE(fs::exists(root_ / "images"));
  ASSERT_TRUE(
      WriteFileAtomically(root_.string(), "resources/fonts/a.ttf", "font", MissingFolders::Made));
  EXPECT_EQ(Read(root_ / "resources/fonts/a.ttf"), "font");
  Write(root_ / "blocker", "a file where a folder belongs");
  EXPECT_FALSE(WriteFileAtomically(root_.string(), "blocker/a.ttf", "font", MissingFolders::Made));
}

TEST_F(WriteFileTest, NamesThatLeaveTheFolderAreRefused) {
  fs::create_directory(root_ / "inner");
  for (const char* name : {"../escaped", "/tmp/escaped", "a/../../escaped"}) {
    EXPECT_FALSE(WriteFileAtomically((root_ / "inner").string(), name, "x")) << name;
  }
  EXPECT_EQ(NamesIn(root_), std::set<std::string>{"inner"});
}

// A temporary file of this process id left by a killed earlier game is nobody's now.
TEST_F(WriteFileTest, AStaleTemporaryFileOfTheSameNameIsReplaced) {
  const std::string stale = "settings.json." + std::to_string(native::ProcessId()) + ".tmp";
  Write(root_ / stale, "half");
  ASSERT_TRUE(WriteFileAtomically(root_.string(), "settings.json", "whole"));
  EXPECT_EQ(Read(root_ / "settings.json"), "whole");
  EXPECT_EQ(NamesIn(root_), std::set<std::string>{"settings.json"});
}

// (Links to files: Windows reads their targets in native_windows_test.cpp; Wine makes
// none.)
#if !defined(_WIN32)
// A link at the temporary file's name (left there, or put there by someone who guessed
// the process id) is replaced too: the file it leads to keeps every byte, and the stored
// file is a plain one.
TEST_F(WriteFileTest, ALinkAtTheTemporaryNameIsNotWrittenThrough) {
  fs::create_directory(root_ / "elsewhere");
  Write(root_ / "elsewhere" / "victim", "someone's file");
  const std::string temporary = "settings.json." + std::to_string(::getpid()) + ".tmp";
  fs::create_symlink(root_ / "elsewhere" / "victim", root_ / temporary);
  ASSERT_TRUE(WriteFileAtomically(root_.string(), "settings.json", "whole"));
  EXPECT_EQ(Read(root_ / "elsewhere" / "victim"), "someone's file");
  EXPECT_FALSE(fs::is_symlink(root_ / "settings.json"));
  EXPECT_EQ(Read(root_ / "settings.json"), "whole");
  EXPECT_EQ(NamesIn(root_), (std::set<std::string>{"elsewhere", "settings.json"}));
}

// Dotfile managers keep settings.json as a link into their own folder: it stays a link,
// and the file it leads to (through further links, relative ones included) is replaced in
// its own folder.
TEST_F(WriteFileTest, KeepingALinkReplacesTheFileItLeadsTo) {
  fs::create_directories(root_ / "dotfiles" / "game");
  fs::create_directories(root_ / "config");
  Write(root_ / "dotfiles" / "game" / "settings.json", "old");
  fs::create_symlink("game/settings.json", root_ / "dotfiles" / "current");
  fs::create_symlink("../dotfiles/current", root_ / "config" / "settings.json");

  ASSERT_TRUE(WriteFileKeepingLink((root_ / "config" / "settings.json").string(), "new"));
  EXPECT_TRUE(fs::is_symlink(root_ / "config" / "settings.json"));
  EXPECT_TRUE(fs::is_symlink(root_ / "dotfiles" / "current"));
  EXPECT_EQ(Read(root_ / "dotfiles" / "game" / "settings.json"), "new");
  EXPECT_EQ(NamesIn(root_ / "dotfiles" / "game"), std::set<std::string>{"settings.json"});

  // A link to a file that does not exist yet gets it; a plain file is simply replaced.
  fs::create_symlink("../dotfiles/game/other.json", root_ / "config" / "other.json");
  ASSERT_TRUE(WriteFileKeepingLink((root_ / "config" / "other.json").string(), "made"));
  EXPECT_EQ(Read(root_ / "dotfiles" / "game" / "other.json"), "made");
  Write(root_ / "config" / "plain.json", "old");
  ASSERT_TRUE(WriteFileKeepingLink((root_ / "config" / "plain.json").string(), "new"));
  EXPECT_EQ(Read(root_ / "config" / "plain.json"), "new");

  fs::create_symlink("loop", root_ / "config" / "loop");
  EXPECT_FALSE(WriteFileKeepingLink((root_ / "config" / "loop").string(), "x"));
}

// As far as the kernel follows links: forty in a row lead to the file, one more is refused
// and changes nothing.
TEST_F(WriteFileTest, KeepingALinkFollowsFortyLinksInARowAndNoMore) {
  fs::create_directories(root_ / "chain");
  Write(root_ / "chain" / "settings.json", "old");
  const auto link = [](int n) { return "link" + std::to_string(n); };
  fs::create_symlink("settings.json", root_ / "chain" / link(1));
  for (int n = 2; n <= 41; ++n) fs::create_symlink(link(n - 1), root_ / "chain" / link(n));

  ASSERT_TRUE(WriteFileKeepingLink((root_ / "chain" / link(40)).string(), "new"));
  EXPECT_EQ(Read(root_ / "chain" / "settings.json"), "new");
  Status tooMany = WriteFileKeepingLink((root_ / "chain" / link(41)).string(), "newer");
  ASSERT_FALSE(tooMany);
  EXPECT_NE(tooMany.error().Message.find("Too many levels of symbolic links"), std::string::npos)
      << tooMany.error().Message;
  EXPECT_EQ(Read(root_ / "chain" / "settings.json"), "new");
  EXPECT_TRUE(fs::is_symlink(root_ / "chain" / link(41)));
}
#endif

}  // namespace
}  // namespace ulmix
