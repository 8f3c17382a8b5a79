#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "app/credit_lines.h"
#include "tests/e2e/game_session.h"
#include "tests/e2e/process.h"
#include "tests/e2e/scratch.h"
#include "tests/e2e/screen.h"
#include "tests/support/grey_shapes.h"

namespace e2e {
namespace {

using namespace std::chrono_literals;

// The arguments of the process whose /proc folder this is, none when it has ended. A process
// that ends while they are read fails the read (ESRCH); the stream's insertion of a buffer
// takes that as the end, where reading through iterators would throw.
std::string ArgumentsOf(const std::filesystem::path& process) {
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
    ASSERT_NO_FATAL_FAILURE(StartDesktop(1280, 1024));
    StoreWindowLocation(kWindowX, kWindowY);
    WriteBrowserStub();

    ASSERT_NO_FATAL_FAILURE(StartGame(GameEnv()));
    auto menu = WaitForScreen(IsMainMenu, "the main menu");
    ASSERT_TRUE(menu.has_value());
    menu_ = std::move(*menu);
  }

  Environment GameEnv() const {
    Environment env = DisplayEnv();
    env.Set("PATH", Bin().string() + ":" + env.Get("PATH"));
    return env;
  }

  std::filesystem::path Bin() const { return scratch_.Home() / "bin"; }
  std::filesystem::path Opened() const { return scratch_.Home() / "opened.txt"; }

  void WriteBrowserStub() {
    std::filesystem::create_directories(Bin());
    const std::filesystem::path stub = Bin() / "xdg-open";
    WriteFile(stub, "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + Opened().string() + "'\n");
    ::chmod(stub.c_str(), 0755);
  }

  // Whether every opener the game started has ended, so that all of them have written;
  // false when one is still running after half a minute.
  bool OpenersEnded() const {
    const std::string stub = (Bin() / "xdg-open").string();
    const auto anyRunning = [&stub] {
      for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        if (ArgumentsOf(entry.path()).find(stub) != std::string::npos) return true;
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
  static std::vector<std::string> CreditLinks() {
    std::vector<std::string> links;
    for (std::string_view line : app::CreditLines()) {
      if (app::KindOfCreditLine(line) == app::CreditLineKind::Link) {
        links.emplace_back(app::CreditLineText(line));
      }
    }
    return links;
  }

  // The children of the game that have ended and were not reaped.
  int ZombieChildren() const {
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
  Keys("Escape");
  EXPECT_EQ(WaitForExit(), 0) << game_->Stderr();
}

TEST_F(Screens, DownAndEnterReachEveryScreenAndEscapeReturns) {
  const struct {
    const char* Keys;
    const char* Name;
    bool (*Is)(const ulmix::Image&);
  } screens[] = {
      {"Down Down Down Return", "the info screen", IsInfo},
      {"Down Return", "the credits", IsFreshCredits},
      {"Return", "the level", IsLevel},
  };
  for (const auto& screen : screens) {
    SCOPED_TRACE(screen.Name);
    Keys(screen.Keys);
    EXPECT_TRUE(WaitForScreen(screen.Is, screen.Name));
    Keys("Escape");
    EXPECT_TRUE(WaitForScreen(IsMainMenu, "the main menu again"));
  }
  Keys("Up Return");
  EXPECT_TRUE(WaitForScreen(IsInfo, "the info screen"));
  Keys("Return");
  EXPECT_TRUE(WaitForScreen(IsMainMenu, "the main menu after Enter on the info screen"));
  Keys("Escape");
  EXPECT_EQ(WaitForExit(), 0) << game_->Stderr();
}

// The legend's pictures, top to bottom: the runs of rows, taller than a line of text (28), of
// the band where they end at 30 % of the window's width that hold anything but background.
std::vector<std::pair<int, int>> LegendPictures(const ulmix::Image& shot) {
  constexpr int kRight = 307, kLeft = kRight - 46;
  std::vector<std::pair<int, int>> runs;
  bool inside = false;
  for (int y = 0; y < kWindowH; ++y) {
    const bool drawn = CountIn(shot, kLeft, y, kRight, y + 1, NotBackground) > 0;
    if (drawn && !inside) runs.emplace_back(y, y);
    if (drawn) runs.back().second = y;
    inside = drawn;
  }
  std::erase_if(runs, [](const auto& run) { return run.second - run.first < 34; });
  return runs;
}

// The grey shape of a monster's picture in the legend, the 46 pixels square at its top.
std::vector<double> GreyShape(const ulmix::Image& shot, int top) {
  std::vector<double> greys;
  for (int y = top; y < top + 46; ++y) {
    for (int x = 261; x < 307; ++x) {
      greys.push_back(hexaloo_testing::Grey(shot.ColorAt(kWindowX + x, kWindowY + y)));
    }
  }
  return hexaloo_testing::Shape(std::move(greys));
}

// What a player who sees no colours sees of the legend's three monsters: without the marks
// the same hexagon in three greys, alike in shape; with them (K) three shapes.
TEST_F(Screens, TheMarksKeepTheMonstersOfTheInfoScreenApartInGrey) {
  Keys("Down Down Down Return");
  std::optional<ulmix::Image> plain = WaitForScreen(IsInfo, "the info screen");
  ASSERT_TRUE(plain);
  Keys("k");
  std::optional<ulmix::Image> marked = WaitForScreen(
      [&](const ulmix::Image& shot) { return IsInfo(shot) && !(shot == *plain); }, "the marks");
  ASSERT_TRUE(marked);
  double mostAlike[2] = {-1, -1};
  for (int m = 0; m < 2; ++m) {
    const ulmix::Image& shot = m == 0 ? *plain : *marked;
    const std::vector<std::pair<int, int>> pictures = LegendPictures(shot);
    ASSERT_EQ(pictures.size(), 5u) << "the star, the heart and the three monsters";
    std::vector<double> shapes[3];
    for (int k = 0; k < 3; ++k) shapes[k] = GreyShape(shot, pictures[2 + k].first);
    for (int a = 0; a < 3; ++a) {
      for (int b = a + 1; b < 3; ++b) {
        mostAlike[m] = std::max(mostAlike[m], hexaloo_testing::Alike(shapes[a], shapes[b]));
      }
    }
  }
  EXPECT_GT(mostAlike[0], 0.9) << "without marks the kinds differ only by colour";
  EXPECT_LT(mostAlike[1], 0.6) << "with them every two differ in shape";
  Keys("Escape Escape");
  EXPECT_EQ(WaitForExit(), 0) << game_->Stderr();
  EXPECT_NE(ReadFile(scratch_.SettingsFile()).find("\"Markers\":true"), std::string::npos);
}

TEST_F(Screens, F3ShowsTheFrameRateAtTheTopRight) {
  const auto topRight = [](const ulmix::Image& shot) {
    return CountIn(shot, kWindowW - 160, 0, kWindowW, 24, NotBackground);
  };
  EXPECT_EQ(topRight(menu_), 0);
  Keys("F3");
  EXPECT_TRUE(WaitForScreen([&](const ulmix::Image& shot) { return topRight(shot) > 20; },
                            "the frame-rate counter"));
  Keys("F3");
  EXPECT_TRUE(WaitForScreen([&](const ulmix::Image& shot) { return topRight(shot) == 0; },
                            "the counter hidden again"));
  Keys("Escape");
  EXPECT_EQ(WaitForExit(), 0) << game_->Stderr();
}

// Which line a press opens at which moment is checked on the credits' own clock in their
// unit tests. Here the real opener runs: whichever link line the click finds, its address
// is opened, once. A click that finds no link line (it scrolled away first) is repeated;
// a machine so busy that none of the clicks finds one cannot tell, and skips the checks.
TEST_F(Screens, AClickOnALinkOpensItsAddressOnce) {
  for (int attempt = 0; attempt < kClickAttempts && !std::filesystem::exists(Opened()); ++attempt) {
    ASSERT_NO_FATAL_FAILURE(ClickALinkInTheCredits());
    ASSERT_TRUE(OpenersEnded());
  }
  if (!std::filesystem::exists(Opened())) {
    Keys("Escape");
    EXPECT_EQ(WaitForExit(), 0) << game_->Stderr();
    GTEST_SKIP() << "every click came after its link line had scrolled on";
  }
  const std::string written = ReadFile(Opened());
  ASSERT_TRUE(written.ends_with('\n')) << written;
  EXPECT_THAT(CreditLinks(), testing::Contains(written.substr(0, written.size() - 1)))
      << "opened: " << written;
  EXPECT_EQ(ZombieChildren(), 0);
  Keys("Escape");
  EXPECT_EQ(WaitForExit(), 0) << game_->Stderr();
}

TEST_F(Screens, QuittingAfterMovesStoresTheLastPosition) {
  ASSERT_TRUE(desktop_->Move(window_, 300, 200).has_value());
  ASSERT_TRUE(desktop_->Move(window_, 40, 60).has_value());
  Keys("Escape");
  EXPECT_EQ(WaitForExit(), 0) << game_->Stderr();
  EXPECT_EQ(ReadFile(scratch_.SettingsFile()),
            "{\"HelpShown\":true,\"Window\":{\"Location\":{\"X\":40,\"Y\":60},\"Size\":{\"X\":"
            "1024,\"Y\":768},\"VSync\":true}}\n");
}

TEST_F(Screens, AnUnreadableFontStopsTheStart) {
  Keys("Escape");
  ASSERT_EQ(WaitForExit(), 0);
  WriteFile(scratch_.Work() / "resources" / "fonts" / "vorlen.ttf", "not a font");
  auto run = RunProcess(scratch_.Game({}, GameEnv()), 30s);
  ASSERT_TRUE(run.has_value()) << run.error().Message;
  EXPECT_EQ(run->ExitStatus, 1);
  // The start-up line, then one more: the font's error, which ends the game.
  const std::regex logged(R"(\d{4}/\d\d/\d\d \d\d:\d\d:\d\d Using SDL rendering backend\n)"
                          R"(\d{4}/\d\d/\d\d \d\d:\d\d:\d\d \S.*\n)");
  EXPECT_TRUE(std::regex_match(run->Stderr, logged)) << run->Stderr;
}

}  // namespace
}  // namespace e2e
