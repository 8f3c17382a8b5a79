// What the game does to the player's settings when things go wrong: a damaged
// settings.json, a configuration folder that cannot be made, and the game killed while it
// writes the file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/game_session.h"
#include "tests/e2e/process.h"
#include "tests/e2e/scratch.h"
#include "tests/e2e/screen.h"
#include "tests/support/full_disk.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr auto kGameTimeout = 60s;

// The game without arguments, in the scratch folder, without a display and with a
// temporary folder of its own: it reads its settings, fails to open the window and stores
// the settings on its way out.
Command Game(const Scratch& scratch) {
  const fs::path temporary = scratch.Home() / "tmp";
  fs::create_directories(temporary);
  Environment env = WithoutDisplay();
  env.Set("TMPDIR", temporary.string());
  return scratch.Game({}, std::move(env));
}

// Every file below the folder, as paths relative to it.
std::set<std::string> FilesBelow(const fs::path& folder) {
  std::set<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    files.insert(entry.path().lexically_relative(folder).string());
  }
  return files;
}

TEST(SettingsFaults, ADamagedFileStopsTheStartAndStaysByteForByte) {
  const struct {
    const char* Name;
    std::string Content;
  } damaged[] = {
      {"not JSON", "Window: {Location: 120, 80}\n"},
      {"cut short", "{\"Window\":{\"Location\":{\"X\":120,"},
      {"binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
      {"a list", "[{\"Window\":{}}]\n"},
      {"a text for a flag", "{\"Window\":{\"VSync\":\"yes\"}}\n"},
      {"a point as a list", "{\"Window\":{\"Location\":[120,80]}}\n"},
      {"a coordinate that is no whole number", "{\"Window\":{\"Location\":{\"X\":1e300}}}\n"},
      {"text after the object", "{\"Window\":{\"VSync\":false}}\nmy notes\n"},
      {"a second object", "{\"Window\":{\"VSync\":false}}{\"Window\":{\"VSync\":true}}\n"},
      {"a coordinate nested 100 000 lists deep",
       "{\"Window\":{\"Location\":{\"X\":" + std::string(100000, '[') + std::string(100000, ']') +
           "}}}\n"},
      {"a coordinate that is a long text",
       "{\"Window\":{\"Location\":{\"X\":\"" + std::string(500000, 'x') + "\"}}}\n"},
  };
  for (const auto& c : damaged) {
    SCOPED_TRACE(c.Name);
    Scratch scratch;
    WriteFile(scratch.SettingsFile(), c.Content);
    fs::last_write_time(scratch.SettingsFile(), fs::file_time_type::clock::now() - 1h);
    const auto written = fs::last_write_time(scratch.SettingsFile());

    ProcessResult run = RunToTheEnd(Game(scratch));
    EXPECT_EQ(run.ExitStatus, 1) << run.Stderr;
    EXPECT_NE(run.Stderr.find(scratch.SettingsFile().string() + ": "), std::string::npos)
        << run.Stderr;
    // One short message, whatever the file holds.
    EXPECT_LT(run.Stderr.size(), 1000u) << run.Stderr.substr(0, 1000);
    EXPECT_EQ(ReadFile(scratch.SettingsFile()), c.Content);
    EXPECT_EQ(fs::last_write_time(scratch.SettingsFile()), written);
    EXPECT_EQ(FilesBelow(scratch.SettingsFile().parent_path()),
              std::set<std::string>{"settings.json"});
  }
}

// A folder, a FIFO and a file whose every read fails where settings.json belongs: the
// start stops at once naming the file and the reason, and what is there stays.
TEST(SettingsFaults, WhatIsNoReadableFileStopsTheStartNamingIt) {
  const struct {
    const char* Name;
    std::function<void(const fs::path&)> Make;
    fs::file_type Type;
    const char* Reason;
  } cases[] = {
      {"a folder", [](const fs::path& p) { fs::create_directories(p); }, fs::file_type::directory,
       "a folder, not a regular file"},
      {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
       fs::file_type::fifo, "a FIFO, not a regular file"},
      {"a link to a file whose reads fail",
       [](const fs::path& p) { fs::create_symlink("/proc/self/mem", p); }, fs::file_type::symlink,
       "Input/output error"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Scratch scratch;
    fs::create_directories(scratch.SettingsFile().parent_path());
    c.Make(scratch.SettingsFile());

    ProcessResult run = RunToTheEnd(Game(scratch));
    EXPECT_EQ(run.ExitStatus, 1) << run.Stderr;
    EXPECT_NE(run.Stderr.find(scratch.SettingsFile().string()), std::string::npos) << run.Stderr;
    EXPECT_NE(run.Stderr.find(c.Reason), std::string::npos) << run.Stderr;
    EXPECT_EQ(fs::symlink_status(scratch.SettingsFile()).type(), c.Type);
    EXPECT_EQ(FilesBelow(scratch.SettingsFile().parent_path()),
              std::set<std::string>{"settings.json"});
  }
}

// The settings are stored on a disk that is full, for real: the store fails and the
// settings stored before keep every byte; no temporary file is left.
TEST(SettingsFaults, AFullDiskKeepsTheStoredSettingsByteForByte) {
  Scratch scratch;
  const fs::path folder = scratch.SettingsFile().parent_path();
  hexaloo_testing::SmallDisk disk(folder, 16);
  if (!disk.Mounted()) GTEST_SKIP() << "mounting a small disk needs root";
  const std::string stored = "{\"Window\":{\"Location\":{\"X\":7,\"Y\":9}}}\n";
  WriteFile(scratch.SettingsFile(), stored);
  disk.FillUp();

  ProcessResult run = RunToTheEnd(Game(scratch));
  EXPECT_EQ(run.ExitStatus, 1) << run.Stderr;
  EXPECT_EQ(ReadFile(scratch.SettingsFile()), stored);
  EXPECT_EQ(FilesBelow(folder), (std::set<std::string>{"filler", "settings.json", "store.lock"}));
  EXPECT_NE(run.Stderr.find("settings not stored: cannot store the settings in " +
                            scratch.SettingsFile().string()),
            std::string::npos)
      << run.Stderr;
  EXPECT_NE(run.Stderr.find("No space left on device"), std::string::npos) << run.Stderr;
}

// Sets the folder's immutable flag: nothing in it can be made, changed or removed, even by
// root, until the flag is cleared.
bool MakeImmutable(const fs::path& folder, bool immutable) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  int flags = 0;
  bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
  done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  ::close(fd);
  return done;
}

// A user that owns nothing here.
constexpr unsigned kOtherUser = 65534;

// Settings that cannot be stored, for real, each on a small disk of its own: the game ends
// as it would (here without a display), the stored settings keep every byte, and the log
// names settings.json and the reason.
TEST(SettingsFaults, SettingsThatCannotBeStoredAreLoggedNamingTheFileAndTheReason) {
  if (::geteuid() != 0) GTEST_SKIP() << "mounting small disks and changing users need root";
  struct Case {
    const char* Name;
    int Inodes;
    std::function<bool(const hexaloo_testing::SmallDisk&, const fs::path&)> Break;
    bool AsOtherUser;
    const char* Reason;
  } cases[] = {
      {"a read-only folder", 0,
       [](const hexaloo_testing::SmallDisk& disk, const fs::path&) { return disk.MakeReadOnly(); },
       false, "Read-only file system"},
      {"an immutable folder", 0,
       [](const hexaloo_testing::SmallDisk&, const fs::path& folder) {
         return MakeImmutable(folder, true);
       },
       false, "Operation not permitted"},
      {"a folder out of inodes", 64,
       [](const hexaloo_testing::SmallDisk& disk, const fs::path&) {
         disk.FillUpFiles();
         return true;
       },
       false, "No space left on device"},
      {"another user's folder", 0,
       [](const hexaloo_testing::SmallDisk&, const fs::path& folder) {
         return ::chmod(folder.c_str(), 0755) == 0;
       },
       true, "Permission denied"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Scratch scratch;
    const fs::path folder = scratch.SettingsFile().parent_path();
    hexaloo_testing::SmallDisk disk(folder, 64, c.Inodes);
    ASSERT_TRUE(disk.Mounted());
    const std::string stored = "{\"Window\":{\"Location\":{\"X\":7,\"Y\":9}}}\n";
    WriteFile(scratch.SettingsFile(), stored);
    ASSERT_TRUE(c.Break(disk, folder));
    Command game = Game(scratch);
    if (c.AsOtherUser) {
      // The way to the folder is open to all, the folder and the file are root's.
      for (const fs::path& open : {fs::path(scratch.Home()).parent_path(), fs::path(scratch.Home()),
                                   scratch.ConfigHome(), scratch.Work()}) {
        ASSERT_EQ(::chmod(open.c_str(), 0755), 0);
      }
      ASSERT_EQ(::chown((scratch.Home() / "tmp").c_str(), kOtherUser, kOtherUser), 0);
      game = AsUser(game, kOtherUser);
    }

    ProcessResult run = RunToTheEnd(game);
    MakeImmutable(folder, false);
    EXPECT_EQ(run.ExitStatus, 1) << run.Stderr;
    EXPECT_NE(run.Stderr.find("cannot open a window"), std::string::npos) << run.Stderr;
    EXPECT_NE(run.Stderr.find("settings not stored: cannot store the settings in " +
                              scratch.SettingsFile().string()),
              std::string::npos)
        << run.Stderr;
    EXPECT_NE(run.Stderr.find(c.Reason), std::string::npos) << run.Stderr;
    EXPECT_EQ(ReadFile(scratch.SettingsFile()), stored);
  }
}

class RunningGame : public GameSession {};

// The configuration folder replaced by a file while the game runs: the game plays on and
// ends as it would, the log names settings.json, the folder and the reason, and the file
// is left as it is.
TEST_F(RunningGame, AConfigurationFolderReplacedByAFileIsLoggedAndLeftAsItIs) {
  ASSERT_NO_FATAL_FAILURE(StartDesktop(1280, 1024));
  StoreWindowLocation(kWindowX, kWindowY);
  ASSERT_NO_FATAL_FAILURE(StartGame(DisplayEnv()));
  ASSERT_TRUE(WaitForScreen(IsMainMenu, "the main menu"));
  const fs::path folder = scratch_.SettingsFile().parent_path();
  fs::rename(folder, folder.string() + ".moved");
  WriteFile(folder, "a file where the folder was");

  ASSERT_NO_FATAL_FAILURE(Keys("m"));
  EXPECT_EQ(CloseAndWait(), 0) << game_->Stderr();
  EXPECT_NE(game_->Stderr().find("settings not stored: cannot store settings.json: mkdir " +
                                 folder.string()),
            std::string::npos)
      << game_->Stderr();
  EXPECT_EQ(ReadFile(folder), "a file where the folder was");
}

// Players who keep settings.json as a link (a dotfile manager) keep the link; the file it
// leads to gets the new settings. A relative XDG_CONFIG_HOME is ignored, as the XDG rules
// say: the settings go to ~/.config.
TEST(SettingsFaults, TheSettingsGoWhereThePlayerKeepsThem) {
  const std::string stored = "{\"Window\":{\"Location\":{\"X\":7,\"Y\":9}}}\n";
  const std::string rewritten =
      "{\"Window\":{\"Location\":{\"X\":7,\"Y\":9},\"Size\":{\"X\":1024,\"Y\":768},"
      "\"VSync\":true}}\n";
  {
    Scratch scratch;
    const fs::path kept = scratch.Home() / "dotfiles" / "hexaloo.json";
    WriteFile(kept, stored);
    fs::create_directories(scratch.SettingsFile().parent_path());
    fs::create_symlink("../../dotfiles/hexaloo.json", scratch.SettingsFile());

    ProcessResult run = RunToTheEnd(Game(scratch));
    EXPECT_EQ(run.ExitStatus, 1) << run.Stderr;
    EXPECT_TRUE(fs::is_symlink(scratch.SettingsFile()));
    EXPECT_EQ(ReadFile(kept), rewritten);
    EXPECT_EQ(FilesBelow(kept.parent_path()), std::set<std::string>{"hexaloo.json"});
  }
  {
    Scratch scratch;
    WriteFile(scratch.SettingsFile(), stored);
    Command command = Game(scratch);
    command.Env.Set("XDG_CONFIG_HOME", "relative/config");
    ProcessResult run = RunToTheEnd(command);
    EXPECT_EQ(run.ExitStatus, 1) << run.Stderr;
    EXPECT_EQ(ReadFile(scratch.SettingsFile()), rewritten);
    EXPECT_FALSE(fs::exists(scratch.Work() / "relative"));
  }
}

// A settings.json the player made private (0600) or read-only (0444) stays so when the
// game replaces it with the new settings.
TEST(SettingsFaults, AReplacedSettingsFileKeepsItsMode) {
  for (const fs::perms mode : {fs::perms(0600), fs::perms(0444), fs::perms(0640)}) {
    SCOPED_TRACE(static_cast<int>(mode));
    Scratch scratch;
    WriteFile(scratch.SettingsFile(), "{\"Window\":{\"Location\":{\"X\":7,\"Y\":9}}}\n");
    fs::permissions(scratch.SettingsFile(), mode);

    ProcessResult run = RunToTheEnd(Game(scratch));
    EXPECT_EQ(run.ExitStatus, 1) << run.Stderr;
    EXPECT_NE(ReadFile(scratch.SettingsFile()).find("\"VSync\":true"), std::string::npos)
        << "the settings were not stored anew";
    EXPECT_EQ(fs::status(scratch.SettingsFile()).permissions() & fs::perms::all, mode);
  }
}

TEST(SettingsFaults, AConfigurationFolderThatCannotBeMadeStopsTheStartAndWritesNothing) {
  Scratch scratch;
  const fs::path blocker = scratch.Home() / "blocker";
  WriteFile(blocker, "a file where a folder would go");
  const fs::path config = blocker / "config";
  Command command = Game(scratch);
  command.Env.Set("XDG_CONFIG_HOME", config.string());

  ProcessResult run = RunToTheEnd(command);
  EXPECT_EQ(run.ExitStatus, 1) << run.Stderr;
  // The line after the start-up line names the folder it could not make.
  const std::string firstLine = "Using SDL rendering backend\n";
  const std::size_t secondLine = run.Stderr.find(firstLine);
  ASSERT_NE(secondLine, std::string::npos) << run.Stderr;
  EXPECT_NE(run.Stderr.find(config.string(), secondLine), std::string::npos) << run.Stderr;

  EXPECT_EQ(ReadFile(blocker), "a file where a folder would go");
  EXPECT_EQ(FilesBelow(scratch.Home()), (std::set<std::string>{"blocker", "tmp"}));
  EXPECT_TRUE(FilesBelow(scratch.Home() / "tmp").empty());
  EXPECT_TRUE(FilesBelow(scratch.Work()).empty());
}

// Watches a folder for the steps of a file being written: created, written, closed,
// renamed into place.
class FolderWatch {
 public:
  explicit FolderWatch(const fs::path& folder) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    ::inotify_add_watch(fd_, folder.c_str(), IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO);
  }
  ~FolderWatch() { ::close(fd_); }
  FolderWatch(const FolderWatch&) = delete;
  FolderWatch& operator=(const FolderWatch&) = delete;

  // Waits up to the timeout for the next step; false when none came.
  bool Next(std::chrono::milliseconds timeout) {
    pollfd ready{fd_, POLLIN, 0};
    if (::poll(&ready, 1, static_cast<int>(timeout.count())) <= 0) return false;
    alignas(inotify_event) char buffer[4096];
    return ::read(fd_, buffer, sizeof buffer) > 0;
  }

 private:
  int fd_;
};

// The game is killed a few hundred times while it stores its settings: at a random one of
// the file steps it takes (or none), a random few microseconds later. Whatever the moment,
// the file holds the old settings or the new ones, whole.
class KilledWhileStoring : public testing::Test {
 protected:
  static constexpr int kWorkers = 4;
  static constexpr int kKillsPerWorker = 75;

  struct Tally {
    int KilledRunning = 0, KilledWithOld = 0, KilledWithNew = 0, EndedFirst = 0;
  };

  const std::string before_ =
      "{\"Window\":{\"Location\":{\"X\":7,\"Y\":9},\"Size\":{\"X\":640,\"Y\":480},"
      "\"VSync\":false}}\n";
  const std::string after_ =
      "{\"Window\":{\"Location\":{\"X\":7,\"Y\":9},\"Size\":{\"X\":1024,\"Y\":768},"
      "\"VSync\":false}}\n";

  // One worker's kills in its own scratch folder.
  void KillRepeatedly(const Scratch& scratch, unsigned seed, Tally& counts) {
    const fs::path folder = scratch.SettingsFile().parent_path();
    const Command command = Game(scratch);
    std::mt19937 random(seed);
    for (int i = 0; i < kKillsPerWorker; ++i) {
      WriteFile(scratch.SettingsFile(), before_);
      FolderWatch watch(folder);
      auto started = Process::Start(command);
      ASSERT_TRUE(started.has_value()) << started.error().Message;

      // No step: a random moment of the start. The first step may take a while to come;
      // once the game writes, the next ones follow at once or not at all.
      const int steps = std::uniform_int_distribution<int>(0, 4)(random);
      for (int step = 0; step < steps && watch.Next(step == 0 ? 20000ms : 1000ms); ++step) {
      }
      std::this_thread::sleep_for(
          std::chrono::microseconds(std::uniform_int_distribution<int>(0, 400)(random)));
      started->Signal(SIGKILL);
      auto status = started->Wait(kGameTimeout);
      ASSERT_TRUE(status.has_value()) << status.error().Message;

      const std::string now = ReadFile(scratch.SettingsFile());
      ASSERT_TRUE(now == before_ || now == after_) << "after kill " << i << ":\n" << now;
      if (*status == 128 + SIGKILL) {
        ++counts.KilledRunning;
        ++(now == before_ ? counts.KilledWithOld : counts.KilledWithNew);
      } else {
        ASSERT_EQ(*status, 1) << started->Stderr();
        ++counts.EndedFirst;
      }
    }
  }
};

TEST_F(KilledWhileStoring, TheFileIsTheOldOrTheNewOne) {
  // Every scratch folder is made before the first worker starts: a worker reads its own
  // from the list, which must not grow (and move) under it.
  std::vector<std::unique_ptr<Scratch>> scratches;
  for (int w = 0; w < kWorkers; ++w) scratches.push_back(std::make_unique<Scratch>());
  std::vector<Tally> counts(kWorkers);
  {
    std::vector<std::jthread> workers;
    for (int w = 0; w < kWorkers; ++w) {
      workers.emplace_back([this, w, &scratches, &counts] {
        KillRepeatedly(*scratches[w], 20211222 + w, counts[w]);
      });
    }
  }
  Tally total;
  std::size_t temporaryLeft = 0;
  for (int w = 0; w < kWorkers; ++w) {
    total.KilledRunning += counts[w].KilledRunning;
    total.KilledWithOld += counts[w].KilledWithOld;
    total.KilledWithNew += counts[w].KilledWithNew;
    total.EndedFirst += counts[w].EndedFirst;
    for (const std::string& name : FilesBelow(scratches[w]->SettingsFile().parent_path())) {
      if (name.ends_with(".tmp")) ++temporaryLeft;
    }
  }
  std::printf(
      "%d kills while the game ran (%d left the old settings, %d the new), %d runs "
      "ended before their kill; the settings were whole after every one; %zu killed "
      "runs left their temporary file\n",
      total.KilledRunning, total.KilledWithOld, total.KilledWithNew, total.EndedFirst,
      temporaryLeft);
  EXPECT_GT(total.KilledWithOld, 0);
  EXPECT_GT(total.KilledWithNew, 0);

  // Runs killed mid-store may leave their own temporary file; a run that ends normally
  // leaves none, and removes those of the killed runs.
  for (const auto& scratch : scratches) {
    const fs::path folder = scratch->SettingsFile().parent_path();
    WriteFile(scratch->SettingsFile(), before_);
    ProcessResult run = RunToTheEnd(Game(*scratch));
    EXPECT_EQ(run.ExitStatus, 1) << run.Stderr;
    EXPECT_EQ(ReadFile(scratch->SettingsFile()), after_);
    EXPECT_EQ(FilesBelow(folder), (std::set<std::string>{"settings.json", "store.lock"}));
  }
}

}  // namespace
}  // namespace e2e
