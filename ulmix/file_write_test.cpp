#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "tests/support/full_disk.h"
#include "ulmix/files.h"

namespace ulmix {
namespace {
namespace fs = std::filesystem;

std::string read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void write(const fs::path& path, const std::string& content) {
  std::ofstream(path, std::ios::binary) << content;
}

std::set<std::string> namesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

class WriteFileTest : public testing::Test {
 protected:
  void SetUp() override {
    Result<Dir> made = NewTempDir("file_write_test");
    ASSERT_TRUE(made) << made.error().message;
    dir = std::move(*made);
    root = dir.Path();
  }
  void TearDown() override { ASSERT_TRUE(dir.Destroy()); }

  Dir dir;
  fs::path root;
};

TEST_F(WriteFileTest, ReplacesTheFileAndLeavesNothingElse) {
  write(root / "settings.json", "old");
  ASSERT_TRUE(WriteFileAtomically(root.string(), "settings.json", "new content"));
  EXPECT_EQ(read(root / "settings.json"), "new content");
  EXPECT_EQ(namesIn(root), std::set<std::string>{"settings.json"});
}

// A disk that is full, for real, and a file size limit: the write fails, names the file
// and the reason, the old file keeps every byte and no temporary file is left.
TEST_F(WriteFileTest, AFailingWriteLeavesTheOldFileExactlyAsItWas) {
  const std::string old = "{\"old\":true}\n";
  const std::string large(256 * 1024, 'n');
  {
    hexaloo_testing::SmallDisk disk(root / "disk", 64);
    if (disk.Mounted()) {
      write(root / "disk" / "settings.json", old);
      Status written = WriteFileAtomically((root / "disk").string(), "settings.json", large);
      ASSERT_FALSE(written);
      EXPECT_NE(written.error().message.find("No space left on device"), std::string::npos)
          << written.error().message;
      EXPECT_EQ(read(root / "disk" / "settings.json"), old);
      EXPECT_EQ(namesIn(root / "disk"), std::set<std::string>{"settings.json"});

      disk.FillUp();
      EXPECT_FALSE(WriteFileAtomically((root / "disk").string(), "settings.json", "{}"));
      EXPECT_EQ(read(root / "disk" / "settings.json"), old);
      EXPECT_EQ(namesIn(root / "disk"), (std::set<std::string>{"filler", "settings.json"}));
    }
  }
  write(root / "settings.json", old);
  Status written;
  {
    hexaloo_testing::FileSizeLimit limit(4096);
    written = WriteFileAtomically(root.string(), "settings.json", large);
  }
  ASSERT_FALSE(written);
  EXPECT_NE(written.error().message.find("settings.json." + std::to_string(::getpid()) + ".tmp"),
            std::string::npos);
  EXPECT_NE(written.error().message.find("File too large"), std::string::npos)
      << written.error().message;
  EXPECT_EQ(read(root / "settings.json"), old);
  EXPECT_EQ(namesIn(root), (std::set<std::string>{"disk", "settings.json"}));
}

// A link or a FIFO where the file belongs is replaced by the plain file; what the link led
// to stays untouched.
TEST_F(WriteFileTest, WhatStandsAtTheNameIsReplacedNotWrittenThrough) {
  write(root / "outside", "outside");
  fs::create_directory(root / "images");
  fs::create_symlink(root / "outside", root / "images" / "star.png");
  fs::create_symlink(root / "nowhere", root / "images" / "heart.png");
  ASSERT_EQ(::mkfifo((root / "images" / "fifo.png").c_str(), 0600), 0);
  for (const char* name : {"images/star.png", "images/heart.png", "images/fifo.png"}) {
    ASSERT_TRUE(WriteFileAtomically(root.string(), name, "strip")) << name;
    EXPECT_FALSE(fs::is_symlink(root / name)) << name;
    EXPECT_TRUE(fs::is_regular_file(root / name)) << name;
    EXPECT_EQ(read(root / name), "strip");
  }
  EXPECT_EQ(read(root / "outside"), "outside");
  EXPECT_FALSE(fs::exists(root / "nowhere"));
}

// A folder on the way that is a link is not entered, whether it exists or would be made.
TEST_F(WriteFileTest, AFolderLinkOnTheWayIsRefusedAndNamed) {
  fs::create_directories(root / "elsewhere");
  fs::create_directory(root / "resources");
  fs::create_directory_symlink(root / "elsewhere", root / "resources" / "images");
  for (bool createFolders : {false, true}) {
    Status written =
        WriteFileAtomically(root.string(), "resources/images/star.png", "strip", createFolders);
    ASSERT_FALSE(written);
    EXPECT_NE(written.error().message.find((root / "resources/images").string() + ": a link"),
              std::string::npos)
        << written.error().message;
  }
  EXPECT_TRUE(fs::is_empty(root / "elsewhere"));
}

TEST_F(WriteFileTest, MakesMissingFoldersOnlyWhenAsked) {
  EXPECT_FALSE(WriteFileAtomically(root.string(), "images/star.png", "strip"));
  EXPECT_FALSE(fs::exists(root / "images"));
  ASSERT_TRUE(WriteFileAtomically(root.string(), "resources/fonts/a.ttf", "font", true));
  EXPECT_EQ(read(root / "resources/fonts/a.ttf"), "font");
  write(root / "blocker", "a file where a folder belongs");
  EXPECT_FALSE(WriteFileAtomically(root.string(), "blocker/a.ttf", "font", true));
}

TEST_F(WriteFileTest, NamesThatLeaveTheFolderAreRefused) {
  fs::create_directory(root / "inner");
  for (const char* name : {"../escaped", "/tmp/escaped", "a/../../escaped"}) {
    EXPECT_FALSE(WriteFileAtomically((root / "inner").string(), name, "x")) << name;
  }
  EXPECT_EQ(namesIn(root), std::set<std::string>{"inner"});
}

// A temporary file of this process id left by a killed earlier game is nobody's now.
TEST_F(WriteFileTest, AStaleTemporaryFileOfTheSameNameIsReplaced) {
  const std::string stale = "settings.json." + std::to_string(::getpid()) + ".tmp";
  write(root / stale, "half");
  ASSERT_TRUE(WriteFileAtomically(root.string(), "settings.json", "whole"));
  EXPECT_EQ(read(root / "settings.json"), "whole");
  EXPECT_EQ(namesIn(root), std::set<std::string>{"settings.json"});
}

// Dotfile managers keep settings.json as a link into their own folder: it stays a link,
// and the file it leads to (through further links, relative ones included) is replaced in
// its own folder.
TEST_F(WriteFileTest, KeepingALinkReplacesTheFileItLeadsTo) {
  fs::create_directories(root / "dotfiles" / "game");
  fs::create_directories(root / "config");
  write(root / "dotfiles" / "game" / "settings.json", "old");
  fs::create_symlink("game/settings.json", root / "dotfiles" / "current");
  fs::create_symlink("../dotfiles/current", root / "config" / "settings.json");

  ASSERT_TRUE(WriteFileKeepingLink((root / "config" / "settings.json").string(), "new"));
  EXPECT_TRUE(fs::is_symlink(root / "config" / "settings.json"));
  EXPECT_TRUE(fs::is_symlink(root / "dotfiles" / "current"));
  EXPECT_EQ(read(root / "dotfiles" / "game" / "settings.json"), "new");
  EXPECT_EQ(namesIn(root / "dotfiles" / "game"), std::set<std::string>{"settings.json"});

  // A link to a file that does not exist yet gets it; a plain file is simply replaced.
  fs::create_symlink("../dotfiles/game/other.json", root / "config" / "other.json");
  ASSERT_TRUE(WriteFileKeepingLink((root / "config" / "other.json").string(), "made"));
  EXPECT_EQ(read(root / "dotfiles" / "game" / "other.json"), "made");
  write(root / "config" / "plain.json", "old");
  ASSERT_TRUE(WriteFileKeepingLink((root / "config" / "plain.json").string(), "new"));
  EXPECT_EQ(read(root / "config" / "plain.json"), "new");

  fs::create_symlink("loop", root / "config" / "loop");
  EXPECT_FALSE(WriteFileKeepingLink((root / "config" / "loop").string(), "x"));
}

}  // namespace
}  // namespace ulmix
