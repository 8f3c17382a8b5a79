// The Windows build's zip as a player gets it, unpacked and played under Wine on a private
// Xvfb: the same screens as on Linux, the player's files in the Wine prefix's AppData and
// Temp folders, and what ends a Windows session ending the game with its settings stored.
// The zip is $HEXALOO_WINDOWS_ZIP (scripts/windows-test); without it every case is skipped.
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/game_session.h"
#include "tests/e2e/process.h"
#include "tests/e2e/scratch.h"
#include "tests/e2e/screen.h"
#include "ulmix/files.h"

namespace e2e {
namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* kWine = "/usr/lib/wine/wine64";

// One Wine prefix for every case (making one takes many seconds), in a folder of its own;
// each case starts with the game's folders in it empty.
class WinePrefix {
 public:
  static WinePrefix& Shared() {
    static WinePrefix prefix;
    return prefix;
  }

  const std::string& Failure() const { return failure_; }
  const fs::path& Path() const { return path_; }
  // The Windows user's folders, which Wine names after the Unix user.
  fs::path User() const { return path_ / "drive_c" / "users" / user_; }
  fs::path GameFolder() const { return User() / "AppData" / "Roaming" / "zolp2021_hexaloo"; }
  fs::path Temp() const { return User() / "Temp"; }

  // The environment of a Windows program in the prefix: no prompts to install Wine's .NET
  // and HTML engines, no debugging output, and one $TMPDIR for all, in which Debian's Wine
  // keeps the socket of the prefix's Wine server: programs started with another one would
  // start a server of their own, and never meet the game (Windows' temporary folder is the
  // prefix's own, whatever $TMPDIR says).
  Environment Env(Environment base) const {
    base.Set("WINEPREFIX", path_.string())
        .Set("TMPDIR", (ulmix::PathOf(folder_.Path()) / "server").string())
        .Set("WINEDLLOVERRIDES", "mscoree,mshtml=")
        .Set("WINEDEBUG", "-all")
        .Unset("WINEPATH");
    return base;
  }

  // Ends the prefix's Wine server and every program in it, whose desktop showed on the
  // display of an earlier case, and empties the game's folder and the temporary folder.
  void Clear() const {
    Command stop;
    stop.Argv = {"wineserver", "--kill"};
    stop.Env = Env(Environment::Inherited());
    (void)RunProcess(stop, 60s);
    stop.Argv = {"wineserver", "--wait"};
    (void)RunProcess(stop, 60s);
    fs::remove_all(GameFolder());
    for (const auto& entry : fs::directory_iterator(Temp())) fs::remove_all(entry.path());
  }

 private:
  WinePrefix() {
    auto made = ulmix::Dir::CreateTemporary("hexaloo-wine-");
    if (!made) {
      failure_ = made.error().Message;
      return;
    }
    folder_ = std::move(*made);
    path_ = ulmix::PathOf(folder_.Path()) / "prefix";
    fs::create_directory(ulmix::PathOf(folder_.Path()) / "server");
    const passwd* account = ::getpwuid(::geteuid());
    user_ = account != nullptr ? account->pw_name : "unknown";
    Command boot;
    boot.Argv = {kWine, "wineboot", "--init"};
    boot.Env = Env(Environment::Inherited());
    auto booted = RunProcess(boot, 300s);
    if (!booted || !fs::is_directory(Temp())) {
      failure_ = "wineboot --init failed: " + (booted ? booted->Stderr : booted.error().Message);
    }
  }

  ulmix::Dir folder_;
  fs::path path_;
  std::string user_;
  std::string failure_;
};

class WineGame : public GameSession {
 protected:
  void SetUp() override {
    const std::string zip = Environment::Inherited().Get("HEXALOO_WINDOWS_ZIP");
    if (zip.empty()) GTEST_SKIP() << "no Windows zip given (HEXALOO_WINDOWS_ZIP)";
    ASSERT_TRUE(Prefix().Failure().empty()) << Prefix().Failure();
    Prefix().Clear();
    // The zip unpacked as a player would: its folder "hexaloo" holds the game, which finds
    // its DLLs beside it, none from the build.
    Command unpack;
    unpack.Argv = {"unzip", "-q", zip, "-d", scratch_.Home().string()};
    ProcessResult unpacked = RunToTheEnd(unpack);
    ASSERT_EQ(unpacked.ExitStatus, 0) << unpacked.Stderr;
    ASSERT_TRUE(fs::is_regular_file(Game() / "hexaloo.exe"));
    ASSERT_NO_FATAL_FAILURE(StartDesktop(1280, 1024));
  }

  static WinePrefix& Prefix() { return WinePrefix::Shared(); }
  fs::path Game() const { return scratch_.Home() / "hexaloo"; }
  fs::path Settings() const { return Prefix().GameFolder() / "settings.json"; }

  Command WindowsGame(std::vector<std::string> args) const {
    Command command;
    command.Argv = {kWine, (Game() / "hexaloo.exe").string()};
    command.Argv.insert(command.Argv.end(), args.begin(), args.end());
    Environment env = Prefix().Env(DisplayEnv());
    // Wine passes the environment on to Windows programs: SDL takes the video driver
    // Windows has (X11 is a Linux one), and plays on its silent sound driver rather than
    // through Wine's.
    env.Unset("SDL_VIDEODRIVER");
    env.Set("SDL_AUDIODRIVER", "dummy");
    command.Env = env;
    command.WorkingDir = scratch_.Work().string();
    return command;
  }

  // Settings that put the window at the place the screens' checks read, of a player who
  // has seen the help (the very first game shows it over the level).
  void StoreTheWindowsPlace() const {
    fs::create_directories(Prefix().GameFolder());
    WriteFile(Settings(),
              "{\"HelpShown\":true,\"Window\":{\"Location\":{\"X\":" + std::to_string(kWindowX) +
                  ",\"Y\":" + std::to_string(kWindowY) + "}}}");
  }

  // Starts the game and waits for the main menu.
  void StartAtTheMenu() {
    StoreTheWindowsPlace();
    ASSERT_NO_FATAL_FAILURE(StartGame(WindowsGame({})));
    ASSERT_TRUE(WaitForScreen(IsMainMenu, "the main menu", 60s).has_value());
  }

  // Starts the game from Windows' command prompt, as a player who types its name there,
  // and waits for the main menu: the game's process, whose id its window tells.
  pid_t StartFromTheCommandPrompt() {
    StoreTheWindowsPlace();
    Command prompt = WindowsGame({});
    // The prompt takes the game by its Windows name, on Wine's drive Z: (the Unix root).
    std::string windowsName = "Z:" + (Game() / "hexaloo.exe").string();
    std::replace(windowsName.begin(), windowsName.end(), '/', '\\');
    prompt.Argv = {kWine, "cmd", "/c", windowsName};
    auto started = Process::Start(prompt);
    EXPECT_TRUE(started.has_value()) << started.error().Message;
    if (!started) return -1;
    game_.emplace(std::move(*started));
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (std::chrono::steady_clock::now() < deadline) {
      auto found = desktop_->Xdotool(
          {"search", "--onlyvisible", "--name", std::string("^") + kGameTitle + "$"});
      if (found && !found->empty()) {
        window_ = found->substr(0, found->find('\n'));
        auto pid = desktop_->Xdotool({"getwindowpid", window_});
        EXPECT_TRUE(pid.has_value());
        if (!pid) return -1;
        EXPECT_TRUE(WaitForScreen(IsMainMenu, "the main menu", 60s).has_value());
        return static_cast<pid_t>(std::stol(*pid));
      }
      std::this_thread::sleep_for(100ms);
    }
    ADD_FAILURE() << "no window of the game started from the prompt\n" << game_->Stderr();
    return -1;
  }

  // The game's copies of its fonts in the temporary folder while it runs.
  std::vector<fs::path> CopyFolders() const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(Prefix().Temp())) {
      if (entry.path().filename().string().starts_with("sdlui")) found.push_back(entry.path());
    }
    return found;
  }
};

// The menu as on Linux, Enter starts a level, a step costs a point, Escape twice ends the
// game with status 0, and the settings are stored where Windows keeps a user's settings.
TEST_F(WineGame, PlaysAsOnLinuxAndStoresItsSettingsInAppData) {
  ASSERT_NO_FATAL_FAILURE(StartAtTheMenu());
  EXPECT_EQ(CopyFolders().size(), 1u) << "the fonts' copies while the game runs";
  ASSERT_NO_FATAL_FAILURE(Keys("Return"));
  auto level = WaitForScreen(IsLevel, "the level", 60s);
  ASSERT_TRUE(level.has_value());
  EXPECT_TRUE(ScoreLine(*level).First);
  EXPECT_FALSE(ScoreLine(*level).Second) << "the score is 0";
  ASSERT_NO_FATAL_FAILURE(Keys("s"));
  EXPECT_TRUE(WaitForScreen([](const ulmix::Image& shot) { return ScoreLine(shot).Second; },
                            "the score after a step (-1)", 30s)
                  .has_value());
  ASSERT_NO_FATAL_FAILURE(Keys("Escape"));
  ASSERT_TRUE(WaitForScreen(IsMainMenu, "the main menu again", 30s).has_value());
  ASSERT_NO_FATAL_FAILURE(Keys("Escape"));
  EXPECT_EQ(WaitForExit(), 0) << game_->Stderr();
  const std::string stored = ReadFile(Settings());
  EXPECT_NE(stored.find("\"VSync\":true"), std::string::npos) << stored;
  EXPECT_TRUE(CopyFolders().empty());
}

// Ctrl+C in the command prompt that started the game (Wine turns SIGINT to a program of a
// console into that console's Ctrl+C event) ends it as SIGTERM does on Linux: status 0,
// the settings stored, the fonts' copies gone.
TEST_F(WineGame, CtrlCInTheCommandPromptStoresTheSettingsAndRemovesTheFontCopies) {
  const pid_t game = StartFromTheCommandPrompt();
  ASSERT_GT(game, 0);
  ASSERT_EQ(CopyFolders().size(), 1u);
  fs::remove(Settings());
  ASSERT_EQ(::kill(game, SIGINT), 0);
  EXPECT_EQ(WaitForExit(), 0) << game_->Stderr();
  EXPECT_TRUE(fs::is_regular_file(Settings()));
  EXPECT_TRUE(CopyFolders().empty());
}

// The session ending (wineboot --end-session sends WM_QUERYENDSESSION and WM_ENDSESSION to
// every window, as Windows does when the user logs off) ends the game the same way.
TEST_F(WineGame, TheSessionEndingStoresTheSettingsAndRemovesTheFontCopies) {
  ASSERT_NO_FATAL_FAILURE(StartAtTheMenu());
  ASSERT_EQ(CopyFolders().size(), 1u);
  fs::remove(Settings());
  Command end;
  end.Argv = {kWine, "wineboot", "--end-session"};
  end.Env = Prefix().Env(Environment::Inherited());
  EXPECT_EQ(RunToTheEnd(end).ExitStatus, 0);
  EXPECT_EQ(WaitForExit(), 0) << game_->Stderr();
  EXPECT_TRUE(fs::is_regular_file(Settings()));
  EXPECT_TRUE(CopyFolders().empty());
}

// A game killed outright cannot remove its copies; the next start removes them, and only
// those of games that are gone.
TEST_F(WineGame, TheNextStartRemovesWhatAKilledGameLeft) {
  ASSERT_NO_FATAL_FAILURE(StartAtTheMenu());
  const std::vector<fs::path> left = CopyFolders();
  ASSERT_EQ(left.size(), 1u);
  game_->Signal(SIGKILL);
  EXPECT_EQ(WaitForExit(), 128 + SIGKILL);
  ASSERT_TRUE(fs::exists(left[0] / "lock"));
  game_.reset();

  ASSERT_NO_FATAL_FAILURE(StartAtTheMenu());
  EXPECT_FALSE(fs::exists(left[0]));
  EXPECT_EQ(CopyFolders().size(), 1u);
  ASSERT_NO_FATAL_FAILURE(Keys("Escape"));
  EXPECT_EQ(WaitForExit(), 0) << game_->Stderr();
}

// -extract-resources writes the built-in files below the working folder, and refuses a
// folder link on the way (Wine shows a Unix link to a folder as a reparse point), naming
// it: nothing is written where it leads.
TEST_F(WineGame, ExtractionWritesTheFilesAndRefusesAFolderLink) {
  ProcessResult extracted = RunToTheEnd(WindowsGame({"-extract-resources"}));
  ASSERT_EQ(extracted.ExitStatus, 0) << extracted.Stderr;
  EXPECT_TRUE(fs::is_regular_file(scratch_.Work() / "resources" / "textures.txt"));
  EXPECT_TRUE(fs::is_regular_file(scratch_.Work() / "resources" / "images" / "dwarf.png"));

  fs::remove_all(scratch_.Work() / "resources" / "images");
  fs::create_directories(scratch_.Home() / "elsewhere");
  fs::create_directory_symlink(scratch_.Home() / "elsewhere",
                               scratch_.Work() / "resources" / "images");
  ProcessResult refused = RunToTheEnd(WindowsGame({"-extract-resources"}));
  EXPECT_EQ(refused.ExitStatus, 1);
  EXPECT_NE(refused.Stderr.find("images: a link; the game does not write through links"),
            std::string::npos)
      << refused.Stderr;
  EXPECT_TRUE(fs::is_empty(scratch_.Home() / "elsewhere"));
}

}  // namespace
}  // namespace e2e
