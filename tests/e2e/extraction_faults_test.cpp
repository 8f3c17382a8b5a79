// What -extract-resources does when resources/ holds what the player did not expect:
// links, FIFOs, a folder link, a disk that fills up. It writes plain files in place of
// whatever stood there, never through a link, and a file it cannot write keeps its old
// content.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <string>

#include "tests/e2e/process.h"
#include "tests/e2e/scratch.h"
#include "tests/support/full_disk.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

ProcessResult Extract(const Scratch& scratch) {
  return RunToTheEnd(scratch.Game({"-extract-resources"}, WithoutDisplay()));
}

// Every entry below the folder (links not followed) with its content, "<link>" for a link
// and "<folder>" for a folder.
std::map<std::string, std::string> ContentsBelow(const fs::path& folder) {
  std::map<std::string, std::string> contents;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().lexically_relative(folder).string();
    if (entry.is_symlink()) {
      contents[name] = "<link>";
    } else if (entry.is_directory()) {
      contents[name] = "<folder>";
    } else {
      contents[name] = ReadFile(entry.path());
    }
  }
  return contents;
}

// The files of a clean extraction, as the game carries them.
const std::map<std::string, std::string>& BuiltIn() {
  static const std::map<std::string, std::string> kFiles = [] {
    Scratch scratch;
    ProcessResult run = Extract(scratch);
    EXPECT_EQ(run.ExitStatus, 0) << run.Stderr;
    return ContentsBelow(scratch.Work() / "resources");
  }();
  return kFiles;
}

TEST(ExtractionFaults, LinksAndFIFOsInResourcesAreReplacedByPlainFiles) {
  Scratch scratch;
  const fs::path resources = scratch.Work() / "resources";
  WriteFile(scratch.Work() / "outside.txt", "the player's own file");
  fs::create_directories(resources / "fonts");
  fs::create_directories(resources / "images");
  fs::create_symlink("../outside.txt", resources / "textures.txt");
  fs::create_symlink("/nowhere/star.png", resources / "images" / "star.png");
  ASSERT_EQ(::mkfifo((resources / "fonts" / "vorlen.ttf").c_str(), 0600), 0);

  ProcessResult run = Extract(scratch);
  EXPECT_EQ(run.ExitStatus, 0) << run.Stderr;
  EXPECT_EQ(ContentsBelow(resources), BuiltIn());
  EXPECT_EQ(ReadFile(scratch.Work() / "outside.txt"), "the player's own file");
}

TEST(ExtractionFaults, AFolderLinkInResourcesIsNotWrittenThrough) {
  Scratch scratch;
  const fs::path resources = scratch.Work() / "resources";
  fs::create_directories(scratch.Work() / "elsewhere");
  fs::create_directories(resources);
  fs::create_directory_symlink("../elsewhere", resources / "images");

  ProcessResult run = Extract(scratch);
  EXPECT_EQ(run.ExitStatus, 1) << run.Stderr;
  EXPECT_NE(run.Stderr.find("resources/images: a link; the game does not write through links"),
            std::string::npos)
      << run.Stderr;
  EXPECT_TRUE(fs::is_empty(scratch.Work() / "elsewhere"));
  for (const auto& [name, content] : ContentsBelow(resources)) {
    EXPECT_TRUE(BuiltIn().contains(name)) << name << " is no file of the game's";
    if (name != "images") {
      EXPECT_EQ(content, BuiltIn().at(name)) << name;
    }
  }
}

// resources/ on a disk too small for all the files, for real: the extraction stops at the
// file that does not fit; every file there is the old one or the new one, whole, and no
// temporary file is left.
TEST(ExtractionFaults, AFullDiskLeavesEachFileOldOrNewAndNoTemporaryFile) {
  Scratch scratch;
  const fs::path resources = scratch.Work() / "resources";
  hexaloo_testing::SmallDisk disk(resources, 200);
  if (!disk.Mounted()) GTEST_SKIP() << "mounting a small disk needs root";
  const std::string edited = "dwarf: images/other.png\n";
  WriteFile(resources / "textures.txt", edited);

  ProcessResult run = Extract(scratch);
  EXPECT_EQ(run.ExitStatus, 1) << run.Stderr;
  EXPECT_NE(run.Stderr.find("No space left on device"), std::string::npos) << run.Stderr;
  for (const auto& [name, content] : ContentsBelow(resources)) {
    ASSERT_TRUE(BuiltIn().contains(name)) << name << " is no file of the game's";
    if (content == "<folder>") continue;
    EXPECT_TRUE(content == BuiltIn().at(name) || (name == "textures.txt" && content == edited))
        << name << " is neither the old file nor the new one";
  }
}

}  // namespace
}  // namespace e2e
