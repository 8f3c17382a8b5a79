// What -extract-resources does when resources/ holds what the player did not expect:
// links, FIFOs, a folder link, a disk that fills up, the temporary files of killed
// extractions, and when a quit signal ends it mid-file. It writes plain files in place of
// whatever stood there, never through a link, and a file it cannot write keeps its old
// content.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/fanotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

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

// The id of a process that has ended.
pid_t AGoneProcess() {
  Command command;
  command.Argv = {"true"};
  auto run = Process::Start(command);
  EXPECT_TRUE(run.has_value());
  if (!run) return 0;
  EXPECT_EQ(run->Wait(std::chrono::seconds(30)).value_or(-1), 0);
  return run->Pid();
}

// Temporary files that extractions ended by SIGKILL left beside the files (named
// "<file>.<process id>.tmp"): the next extraction removes those of processes that are
// gone, and leaves one of a process that lives and any other file.
TEST(ExtractionFaults, TemporaryFilesOfGoneExtractionsAreRemoved) {
  Scratch scratch;
  const fs::path resources = scratch.Work() / "resources";
  fs::create_directories(resources / "images");
  const std::string gone = std::to_string(AGoneProcess());
  const std::string lives = std::to_string(::getpid());
  for (const char* left : {"images/star.png.", "textures.txt.", "fonts/vorlen.ttf."}) {
    WriteFile(resources / (left + gone + ".tmp"), "half a file");
  }
  const std::string living = "images/star.png." + lives + ".tmp";
  const std::string players = "images/notes.txt." + gone + ".tmp";
  WriteFile(resources / living, "being written");
  WriteFile(resources / players, "the player's own");

  ProcessResult run = Extract(scratch);
  EXPECT_EQ(run.ExitStatus, 0) << run.Stderr;
  std::map<std::string, std::string> expected = BuiltIn();
  expected[living] = "being written";
  expected[players] = "the player's own";
  const std::map<std::string, std::string> found = ContentsBelow(resources);
  const auto names = [](const std::map<std::string, std::string>& files) {
    std::vector<std::string> all;
    for (const auto& [name, content] : files) all.push_back(name);
    return all;
  };
  EXPECT_EQ(names(found), names(expected));
  EXPECT_TRUE(found == expected) << "a file's content differs";
}

// SIGTERM while the extraction fills a file: the file being written is removed and the
// signal ends the extraction. The kernel holds the extraction in the very open of its
// first temporary file (a fanotify permission event) until the signal has been sent, so
// the signal comes while that file exists, whatever the machine's speed.
TEST(ExtractionFaults, AQuitSignalWhileAFileIsWrittenRemovesIt) {
  Scratch scratch;
  const fs::path resources = scratch.Work() / "resources";
  fs::create_directories(resources);
  const int watch = ::fanotify_init(FAN_CLASS_CONTENT | FAN_CLOEXEC, O_RDONLY | O_CLOEXEC);
  if (watch < 0) GTEST_SKIP() << "fanotify permission events need root";
  ASSERT_EQ(::fanotify_mark(watch, FAN_MARK_ADD, FAN_OPEN_PERM | FAN_EVENT_ON_CHILD, AT_FDCWD,
                            resources.c_str()),
            0);
  auto extraction = Process::Start(scratch.Game({"-extract-resources"}, WithoutDisplay()));
  ASSERT_TRUE(extraction.has_value()) << extraction.error().Message;

  std::string held;
  while (held.empty()) {
    pollfd ready{watch, POLLIN, 0};
    ASSERT_EQ(::poll(&ready, 1, 60'000), 1) << "no file opened in resources/";
    alignas(fanotify_event_metadata) char events[4096];
    ssize_t got = ::read(watch, events, sizeof events);
    ASSERT_GT(got, 0);
    for (auto* event = reinterpret_cast<fanotify_event_metadata*>(events); FAN_EVENT_OK(event, got);
         event = FAN_EVENT_NEXT(event, got)) {
      const std::string name =
          fs::read_symlink("/proc/self/fd/" + std::to_string(event->fd)).filename().string();
      if (held.empty() && event->pid == extraction->Pid() && name.ends_with(".tmp")) {
        held = name;
        extraction->Signal(SIGTERM);
      }
      const fanotify_response allow{event->fd, FAN_ALLOW};
      ASSERT_EQ(::write(watch, &allow, sizeof allow), static_cast<ssize_t>(sizeof allow));
      ::close(event->fd);
    }
  }
  // Closed, the watch lets every later open through.
  ::close(watch);

  EXPECT_EQ(extraction->Wait(std::chrono::seconds(30)).value_or(-1), 128 + SIGTERM)
      << extraction->Stderr();
  for (const auto& [name, content] : ContentsBelow(resources)) {
    EXPECT_FALSE(name.ends_with(".tmp")) << name << " left, " << held << " was held";
  }
}

}  // namespace
}  // namespace e2e
