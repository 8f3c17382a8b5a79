/*
 * Runs the game as a separate process and judges it from outside, by its exit status, its standard
 * error and the files it leaves. The tests build a Scratch, store a settings file where the case
 * needs one, run the game through RunToTheEnd and then look at the results. Status 0 stands for
 * help and extraction, 2 for refused flags, 1 for a run that fails.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "tests/e2e/process.h"
#include "tests/e2e/scratch.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

TEST(Start, LogsTheBackendOnceWithADatedLine) {
  Scratch scratch;
  ProcessResult run = RunToTheEnd(scratch.Game({"-h"}));
  EXPECT_EQ(run.ExitStatus, 0);
  // "YYYY/MM/DD HH:MM:SS " before the message.
  std::size_t at = run.Stderr.find("Using SDL rendering backend");
  // The stamp takes 10 + 1 + 8 + 1 = 20 characters, so position 20 also means that nothing was
  // logged earlier. It must be an ASSERT: with npos, at + 1 below would wrap to 0.
  ASSERT_EQ(at, 20u) << run.Stderr;
  EXPECT_EQ(run.Stderr[4], '/');
  EXPECT_EQ(run.Stderr.find("Using SDL rendering backend", at + 1), std::string::npos);
}

// Help and refused flags print the same usage text and store no settings; the status tells them
// apart.
TEST(Start, FlagsDecideTheExitStatus) {
  struct Case {
    std::vector<std::string> Args;
    int Status;
  };
  for (const Case& c : {Case{{"-h"}, 0}, Case{{"-help"}, 0}, Case{{"--help"}, 0},
                        Case{{"-fullscreen"}, 2}, Case{{"-extract-resources=perhaps"}, 2}}) {
    Scratch scratch;
    ProcessResult run = RunToTheEnd(scratch.Game(c.Args));
    EXPECT_EQ(run.ExitStatus, c.Status) << c.Args[0];
    // The newline right after the flag ties the match to the usage text: an error that echoes
    // -extract-resources=perhaps does not satisfy it.
    EXPECT_NE(run.Stderr.find("-extract-resources\n"), std::string::npos) << run.Stderr;
    EXPECT_NE(run.Stderr.find("extracts all resources to the current working directory"),
              std::string::npos);
    EXPECT_FALSE(fs::exists(scratch.SettingsFile())) << c.Args[0];
  }
}

TEST(Start, ExtractionWritesTheBuiltInFilesAndLeavesTheSettingsAlone) {
  Scratch scratch;
  const std::string settings = "{\"Window\":{\"VSync\":false}}\n";
  WriteFile(scratch.SettingsFile(), settings);
  // An hour back, so that even a rewrite with identical bytes shows as a changed time. The time is
  // then read back, as the file system may round it.
  fs::last_write_time(scratch.SettingsFile(), fs::file_time_type::clock::now() - 1h);
  auto written = fs::last_write_time(scratch.SettingsFile());

  // Both runs share one Scratch: the second extracts over the files of the first and must still
  // succeed.
  for (const char* flag : {"-extract-resources", "--extract-resources=true"}) {
    ProcessResult run = RunToTheEnd(scratch.Game({flag}, WithoutDisplay()));
    EXPECT_EQ(run.ExitStatus, 0) << run.Stderr;
  }
  EXPECT_EQ(ReadFile(scratch.Work() / "resources/textures.txt"), "dwarf: images/dwarf.png");
  for (const char* file : {"fonts/FiraMono-Regular.ttf", "fonts/FiraMono-OFL.txt",
                           "fonts/vorlen.ttf", "fonts/vorlenesk.ttf", "images/dwarf.png"}) {
    // A missing file fails here too, since file_size throws.
    EXPECT_GT(fs::file_size(scratch.Work() / "resources" / file), 1000u) << file;
  }
  EXPECT_EQ(ReadFile(scratch.SettingsFile()), settings);
  EXPECT_EQ(fs::last_write_time(scratch.SettingsFile()), written);
}

TEST(Start, ExtractionOverAFileNamedResourcesFails) {
  Scratch scratch;
  // A plain file takes the name of the folder that extraction needs.
  WriteFile(scratch.Work() / "resources", "in the way");
  ProcessResult run = RunToTheEnd(scratch.Game({"-extract-resources"}));
  EXPECT_EQ(run.ExitStatus, 1);
  EXPECT_NE(run.Stderr.find("resources: Not a directory"), std::string::npos) << run.Stderr;
  EXPECT_EQ(ReadFile(scratch.Work() / "resources"), "in the way");
}

// An empty settings file is not treated like a missing one, which the game replaces with its
// defaults.
TEST(Start, AnEmptySettingsFileStopsTheStartAndStaysInPlace) {
  Scratch scratch;
  WriteFile(scratch.SettingsFile(), "");
  ProcessResult run = RunToTheEnd(scratch.Game({}, WithoutDisplay()));
  EXPECT_EQ(run.ExitStatus, 1);
  EXPECT_NE(run.Stderr.find(scratch.SettingsFile().string()), std::string::npos) << run.Stderr;
  EXPECT_TRUE(fs::exists(scratch.SettingsFile()));
  EXPECT_EQ(ReadFile(scratch.SettingsFile()), "");
}

TEST(Start, WithoutAReachableDisplayTheGameSaysSoAndEnds) {
  const struct {
    const char* Name;
    Environment Env;
    const char* Reason;
  } cases[] = {
      {"no display", WithoutDisplay(), "no display is set (DISPLAY and WAYLAND_DISPLAY are empty)"},
      {"a dead display", WithADeadDisplay(), "the display :399 (DISPLAY) does not answer"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Scratch scratch;
    ProcessResult run = RunToTheEnd(scratch.Game({}, c.Env));
    EXPECT_EQ(run.ExitStatus, 1) << run.Stderr;
    EXPECT_NE(run.Stderr.find(std::string(" cannot open a window: ") + c.Reason + "\n"),
              std::string::npos)
        << run.Stderr;
    EXPECT_TRUE(fs::exists(scratch.SettingsFile()));
  }
}

TEST(Start, WithoutAWindowTheAdjustedSettingsAreStillWritten) {
  struct Case {
    const char* Stored;  // nullptr: no settings file
    const char* Written;
  };
  // The second case shows the adjustments together: keys match in any case and come back in their
  // standard spelling, the unknown Extra is dropped, 640 x 480 becomes 1024 x 768, and the
  // negative X of -300 is kept. Sound is written only where it was stored.
  for (const Case& c : {
           Case{
               nullptr,
               "{\"Window\":{\"Location\":null,\"Size\":{\"X\":1024,\"Y\":768},\"VSync\":true}}\n"},
           Case{"{\"window\":{\"LOCATION\":{\"x\":-300,\"y\":50},\"Size\":{\"X\":640,\"Y\":480},"
                "\"Extra\":1}}",
                "{\"Window\":{\"Location\":{\"X\":-300,\"Y\":50},\"Size\":{\"X\":1024,\"Y\":768},"
                "\"VSync\":true}}\n"},
           Case{"{\"Window\":{\"VSync\":false}}",
                "{\"Window\":{\"Location\":null,\"Size\":{\"X\":1024,\"Y\":768},\"VSync\":false}}"
                "\n"},
           Case{"{\"sound\":false}",
                "{\"Sound\":false,\"Window\":{\"Location\":null,\"Size\":{\"X\":1024,\"Y\":768},"
                "\"VSync\":true}}\n"},
       }) {
    Scratch scratch;
    if (c.Stored != nullptr) WriteFile(scratch.SettingsFile(), c.Stored);
    ProcessResult run = RunToTheEnd(scratch.Game({}, WithoutDisplay()));
    EXPECT_EQ(run.ExitStatus, 1) << run.Stderr;
    EXPECT_EQ(ReadFile(scratch.SettingsFile()), c.Written);
    // The folder's lock file stays: a lock file is only ever locked, never read.
    for (const auto& entry : fs::directory_iterator(scratch.SettingsFile().parent_path())) {
      EXPECT_TRUE(entry.path().filename() == "settings.json" ||
                  entry.path().filename() == "store.lock")
          << "left behind: " << entry.path();
    }
  }
}

}  // namespace
}  // namespace e2e
