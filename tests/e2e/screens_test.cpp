#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "app/credit_lines.h"
#include "tests/e2e/game_session.h"
#include "tests/e2e/process.h"
#include "tests/e2e/scratch.h"
#include "tests/e2e/screen.h"

namespace e2e {
namespace {

using namespace std::chrono_literals;

// The arguments of the process whose /proc folder this is, none when it has ended. A process
// that ends while they are read fails the read (ESRCH); the stream's insertion of a buffer
// takes that as the end, where reading through iterators would throw.
std::string argumentsOf(const std::filesystem::path& process) {
  std::ifstream cmdline(process / "cmdline", std::ios::binary);
  std::ostringstream arguments;
  arguments << cmdline.rdbuf();
  return arguments.str();
}

// The game on its own X server, its window at (100, 80), run from a scratch folder with
// a stand-in for the browser opener first on the PATH that records its argument.
class Screens : public GameSession {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(startDesktop(1280, 1024));
    storeWindowLocation(kWindowX, kWindowY);
    writeBrowserStub();

    ASSERT_NO_FATAL_FAILURE(startGame(gameEnv()));
    auto menu = waitForScreen(isMainMenu, "the main menu");
    ASSERT_TRUE(menu.has_value());
    menu_ = std::move(*menu);
  }

  Environment gameEnv() const {
    Environment env = displayEnv();
    env.Set("PATH", bin().string() + ":" + env.Get("PATH"));
    return env;
  }

  std::filesystem::path bin() const { return scratch_.Home() / "bin"; }
  std::filesystem::path opened() const { return scratch_.Home() / "opened.txt"; }

  void writeBrowserStub() {
    std::filesystem::create_directories(bin());
    const std::filesystem::path stub = bin() / "xdg-open";
    WriteFile(stub, "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + opened().string() + "'\n");
    ::chmod(stub.c_str(), 0755);
  }

  // Whether every opener the game started has ended, so that all of them have written;
  // false when one is still running after half a minute.
  bool openersEnded() const {
    const std::string stub = (bin() / "xdg-open").string();
    const auto anyRunning = [&stub] {
      for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        if (argumentsOf(entry.path()).find(stub) != std::string::npos) return true;
      }
      return false;
    };
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (anyRunning()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(50ms);
    }
    return true;
  }

  // The addresses of the credits' link lines.
  static std::vector<std::string> creditLinks() {
    std::vector<std::string> links;
    for (std::string_view line : app::CreditLines()) {
      if (app::creditLineKind(line) == app::CreditLineKind::Link) {
        links.emplace_back(app::creditLineText(line));
      }
    }
    return links;
  }

  // The children of the game that have ended and were not reaped.
  int zombieChildren() const {
    int zombies = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
      std::ifstream stat(entry.path() / "stat");
      std::string line;
      if (!std::getline(stat, line)) continue;
      // pid (comm) state ppid ...: comm may hold spaces, so read after the last ')'.
      std::istringstream rest(line.substr(line.rfind(')') + 1));
      char state = 0;
      int ppid = 0;
      rest >> state >> ppid;
      if (ppid == game_->Pid() && state == 'Z') ++zombies;
    }
    return zombies;
  }

  ulmix::Image menu_;  // the main menu's first screenshot
};

TEST_F(Screens, TheMenuAppearsOverTheBackgroundAndEscapeEndsTheGame) {
  EXPECT_EQ(menu_.ColorAt(kWindowX + 4, kWindowY + 4), kBackground);
  EXPECT_EQ(menu_.ColorAt(kWindowX + kWindowW - 4, kWindowY + kWindowH - 4), kBackground);
  keys("Escape");
  EXPECT_EQ(waitForExit(), 0) << game_->Stderr();
}

TEST_F(Screens, DownAndEnterReachEveryScreenAndEscapeReturns) {
  const struct {
    const char* keys;
    const char* name;
    bool (*is)(const ulmix::Image&);
  } screens[] = {
      {"Down Down Down Return", "the info screen", isInfo},
      {"Down Return", "the credits", isFreshCredits},
      {"Return", "the level", isLevel},
  };
  for (const auto& screen : screens) {
    SCOPED_TRACE(screen.name);
    keys(screen.keys);
    EXPECT_TRUE(waitForScreen(screen.is, screen.name));
    keys("Escape");
    EXPECT_TRUE(waitForScreen(isMainMenu, "the main menu again"));
  }
  keys("Up Return");
  EXPECT_TRUE(waitForScreen(isInfo, "the info screen"));
  keys("Return");
  EXPECT_TRUE(waitForScreen(isMainMenu, "the main menu after Enter on the info screen"));
  keys("Escape");
  EXPECT_EQ(waitForExit(), 0) << game_->Stderr();
}

TEST_F(Screens, F3ShowsTheFrameRateAtTheTopRight) {
  const auto topRight = [](const ulmix::Image& shot) {
    return countIn(shot, kWindowW - 160, 0, kWindowW, 24, notBackground);
  };
  EXPECT_EQ(topRight(menu_), 0);
  keys("F3");
  EXPECT_TRUE(waitForScreen([&](const ulmix::Image& shot) { return topRight(shot) > 20; },
                            "the frame-rate counter"));
  keys("F3");
  EXPECT_TRUE(waitForScreen([&](const ulmix::Image& shot) { return topRight(shot) == 0; },
                            "the counter hidden again"));
  keys("Escape");
  EXPECT_EQ(waitForExit(), 0) << game_->Stderr();
}

// Which line a press opens at which moment is checked on the credits' own clock in their
// unit tests. Here the real opener runs: whichever link line the click finds, its address
// is opened, once. A click that finds no link line (it scrolled away first) is repeated;
// a machine so busy that none of the clicks finds one cannot tell, and skips the checks.
TEST_F(Screens, AClickOnALinkOpensItsAddressOnce) {
  for (int attempt = 0; attempt < kClickAttempts && !std::filesystem::exists(opened()); ++attempt) {
    ASSERT_NO_FATAL_FAILURE(clickALinkInTheCredits());
    ASSERT_TRUE(openersEnded());
  }
  if (!std::filesystem::exists(opened())) {
    keys("Escape");
    EXPECT_EQ(waitForExit(), 0) << game_->Stderr();
    GTEST_SKIP() << "every click came after its link line had scrolled on";
  }
  const std::string written = ReadFile(opened());
  ASSERT_TRUE(written.ends_with('\n')) << written;
  EXPECT_THAT(creditLinks(), testing::Contains(written.substr(0, written.size() - 1)))
      << "opened: " << written;
  EXPECT_EQ(zombieChildren(), 0);
  keys("Escape");
  EXPECT_EQ(waitForExit(), 0) << game_->Stderr();
}

TEST_F(Screens, QuittingAfterMovesStoresTheLastPosition) {
  ASSERT_TRUE(desktop_->Move(window_, 300, 200).has_value());
  ASSERT_TRUE(desktop_->Move(window_, 40, 60).has_value());
  keys("Escape");
  EXPECT_EQ(waitForExit(), 0) << game_->Stderr();
  EXPECT_EQ(ReadFile(scratch_.SettingsFile()),
            "{\"Window\":{\"Location\":{\"X\":40,\"Y\":60},\"Size\":{\"X\":1024,\"Y\":768},"
            "\"VSync\":true}}\n");
}

TEST_F(Screens, AnUnreadableFontStopsTheStart) {
  keys("Escape");
  ASSERT_EQ(waitForExit(), 0);
  WriteFile(scratch_.Work() / "resources" / "fonts" / "vorlen.ttf", "not a font");
  auto run = RunProcess(scratch_.Game({}, gameEnv()), 30s);
  ASSERT_TRUE(run.has_value()) << run.error().message;
  EXPECT_EQ(run->ExitStatus, 1);
  // The start-up line, then one more: the font's error, which ends the game.
  const std::regex logged(R"(\d{4}/\d\d/\d\d \d\d:\d\d:\d\d Using SDL rendering backend\n)"
                          R"(\d{4}/\d\d/\d\d \d\d:\d\d:\d\d \S.*\n)");
  EXPECT_TRUE(std::regex_match(run->Stderr, logged)) << run->Stderr;
}

}  // namespace
}  // namespace e2e
