#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/game_session.h"
#include "tests/e2e/process.h"
#include "tests/e2e/scratch.h"

namespace e2e {
namespace {

using namespace std::chrono_literals;

constexpr int windowX = 100, windowY = 80, windowW = 1024, windowH = 768;

const ulmix::Color background{0x49, 0x49, 0x49, 255};
const ulmix::Color text{0xEF, 0xEF, 0xEF, 255};
const ulmix::Color primary{0xFF, 0x98, 0x49, 255};
const ulmix::Color secondary{0x49, 0x9B, 0xFF, 255};

// Pixels of the window (window coordinates) in the rectangle that satisfy `match`.
int countIn(const ulmix::Image& shot, int left, int top, int right, int bottom,
            const std::function<bool(ulmix::Color)>& match) {
  int n = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      if (match(shot.ColorAt(windowX + x, windowY + y))) ++n;
    }
  }
  return n;
}
int countInWindow(const ulmix::Image& shot, const std::function<bool(ulmix::Color)>& match) {
  return countIn(shot, 0, 0, windowW, windowH, match);
}
std::function<bool(ulmix::Color)> exactly(ulmix::Color c) {
  return [c](ulmix::Color seen) { return seen == c; };
}
bool notBackground(ulmix::Color c) {
  return c != background;
}
// The star of the info screen's legend is yellow; nothing else the game shows is.
bool yellow(ulmix::Color c) {
  return c.R > 200 && c.G > 180 && c.B < 120;
}

// The screen a screenshot shows, told apart by what only that screen draws.
bool isMainMenu(const ulmix::Image& shot) {
  // The title in the Text colour in the upper half, "Play" lit in Primary below it.
  return countIn(shot, 0, 0, windowW, windowH / 2, exactly(text)) > 200 &&
         countIn(shot, 0, windowH / 2, windowW, windowH, exactly(primary)) > 50;
}
bool isInfo(const ulmix::Image& shot) {
  return countInWindow(shot, yellow) > 100 && countInWindow(shot, exactly(primary)) == 0;
}
bool isFreshCredits(const ulmix::Image& shot) {
  // Right after opening the lines are still below the window's upper half.
  return countIn(shot, 0, 0, windowW, windowH / 2, notBackground) == 0;
}
bool isLevel(const ulmix::Image& shot) {
  return countInWindow(shot, [](ulmix::Color c) {
           return c.R > 150 && c.R > c.G + 40 && c.G > c.B + 20;
         }) > 50000;
}

// The game on its own X server, its window at (100, 80), run from a scratch folder with
// a stand-in for the browser opener first on the PATH that records its argument.
class Screens : public GameSession {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(startDesktop(1280, 1024));
    storeWindowLocation(windowX, windowY);
    writeBrowserStub();

    ASSERT_NO_FATAL_FAILURE(startGame(gameEnv()));
    ASSERT_TRUE(waitForScreen(isMainMenu, "the main menu"));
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

  void mouseTo(int x, int y) {
    auto moved = xdotool({"mousemove", std::to_string(windowX + x), std::to_string(windowY + y)});
    ASSERT_TRUE(moved.has_value()) << moved.error().message;
  }

  // Screenshots until one satisfies `is`; the last one is kept in shot_.
  bool waitForScreen(const std::function<bool(const ulmix::Image&)>& is, const char* what,
                     std::chrono::seconds timeout = 20s) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    do {
      auto shot = desktop_->Screenshot();
      if (shot) {
        shot_ = std::move(*shot);
        if (is(shot_)) return true;
      }
      std::this_thread::sleep_for(100ms);
    } while (std::chrono::steady_clock::now() < deadline);
    ADD_FAILURE() << "never saw " << what;
    return false;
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

  ulmix::Image shot_;
};

TEST_F(Screens, TheMenuAppearsOverTheBackgroundAndEscapeEndsTheGame) {
  EXPECT_EQ(shot_.ColorAt(windowX + 4, windowY + 4), background);
  EXPECT_EQ(shot_.ColorAt(windowX + windowW - 4, windowY + windowH - 4), background);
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
    return countIn(shot, windowW - 160, 0, windowW, 24, notBackground);
  };
  EXPECT_EQ(topRight(shot_), 0);
  keys("F3");
  EXPECT_TRUE(waitForScreen([&](const ulmix::Image& shot) { return topRight(shot) > 20; },
                            "the frame-rate counter"));
  keys("F3");
  EXPECT_TRUE(waitForScreen([&](const ulmix::Image& shot) { return topRight(shot) == 0; },
                            "the counter hidden again"));
  keys("Escape");
  EXPECT_EQ(waitForExit(), 0) << game_->Stderr();
}

// The first link of the credits enters at the bottom after some 15 seconds; the mouse
// waits just above the bottom edge until a line under it lights up, and clicks it.
TEST_F(Screens, AClickOnALinkOpensItsAddressOnce) {
  keys("Down Return");
  ASSERT_TRUE(waitForScreen(isFreshCredits, "the credits"));
  mouseTo(windowW / 2, windowH - 12);
  ASSERT_TRUE(waitForScreen(
      [](const ulmix::Image& shot) { return countInWindow(shot, exactly(secondary)) > 50; },
      "a lit link line", 40s));
  ASSERT_TRUE(xdotool({"click", "1"}).has_value());

  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (!std::filesystem::exists(opened()) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(100ms);
  }
  std::this_thread::sleep_for(500ms);  // a second opener, if any, would have written too
  EXPECT_EQ(ReadFile(opened()), "https://json.nlohmann.me/\n");
  EXPECT_EQ(zombieChildren(), 0);

  keys("Escape");
  EXPECT_TRUE(waitForScreen(isMainMenu, "the main menu"));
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
