// What the game does when the files beside it are broken or missing: a file where the
// resources folder would be, a strip that is no PNG, a texture list naming a missing image,
// a font removed or replaced by garbage, and a browser that cannot be started.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/game_session.h"
#include "tests/e2e/process.h"
#include "tests/e2e/scratch.h"
#include "tests/e2e/screen.h"
#include "ulmix/image_decode.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The orange field with the stars' yellow on it.
bool isLevelWithStars(const ulmix::Image& shot) {
  return countInWindow(shot, isOrange) > 50000 && countInWindow(shot, isYellow) > 200;
}

ulmix::Result<ulmix::Image> decodeFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return ulmix::ImageDecoder(in);
}

// The game on its own X server at (100, 80), run from a scratch folder whose temporary
// folder is its own, so that what the game leaves there can be seen.
class ResourceFaults : public GameSession {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(startDesktop(1280, 1024));
    storeWindowLocation(windowX, windowY);
    fs::create_directories(temporary());
  }

  fs::path temporary() const { return scratch_.Home() / "tmp"; }
  fs::path resources() const { return scratch_.Work() / "resources"; }

  Environment env() const {
    Environment env = displayEnv();
    env.Set("TMPDIR", temporary().string());
    return env;
  }

  void extract() {
    auto run = RunProcess(scratch_.Game({"-extract-resources"}, env()), 60s);
    ASSERT_TRUE(run.has_value()) << run.error().message;
    ASSERT_EQ(run->ExitStatus, 0) << run->Stderr;
  }

  void start(Environment environment) {
    ASSERT_NO_FATAL_FAILURE(startGame(std::move(environment)));
    // The pointer waits outside the window, where it lights no menu entry.
    ASSERT_NO_FATAL_FAILURE(mouseTo(0, 0));
    ASSERT_TRUE(waitForScreen(isMainMenu, "the main menu"));
  }

  // Escape on the menu ends the game.
  int quitFromTheMenu() {
    keys("Escape");
    return waitForExit();
  }

  // Temporary folders of the SDL back end's font copies that are still there.
  std::vector<std::string> fontCopiesLeft() const {
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(temporary())) {
      if (entry.path().filename().string().starts_with("sdlui")) left.push_back(entry.path());
    }
    return left;
  }
};

TEST_F(ResourceFaults, AFileNamedResourcesLeavesTheBuiltInFilesInCharge) {
  WriteFile(resources(), "in the way");
  start(env());
  EXPECT_EQ(quitFromTheMenu(), 0) << game_->Stderr();
  EXPECT_EQ(ReadFile(resources()), "in the way");
  // Every built-in strip reads, so no strip is written beside it either.
  std::vector<fs::path> written;
  for (const auto& entry : fs::directory_iterator(scratch_.Work())) written.push_back(entry);
  EXPECT_EQ(written, std::vector<fs::path>{resources()});
  EXPECT_TRUE(fontCopiesLeft().empty());
}

TEST_F(ResourceFaults, AStarStripThatIsNoPNGIsRenderedWrittenAndPlayed) {
  extract();
  auto builtIn = decodeFile(resources() / "images/star.png");
  ASSERT_TRUE(builtIn.has_value()) << builtIn.error().message;
  WriteFile(resources() / "images/star.png", "not a picture");
  // The strip cache writes into images/ below the working directory when it is there.
  fs::create_directories(scratch_.Work() / "images");

  start(env());
  auto rendered = decodeFile(scratch_.Work() / "images/star.png");
  ASSERT_TRUE(rendered.has_value()) << rendered.error().message;
  EXPECT_EQ(rendered->Width, 2560);
  EXPECT_EQ(rendered->Height, 128);
  EXPECT_TRUE(*rendered == *builtIn) << "the rendered strip differs from the built-in one";
  EXPECT_FALSE(fs::exists(scratch_.Work() / "images/heart.png"));

  keys("Return");
  EXPECT_TRUE(waitForScreen(isLevelWithStars, "the level with its stars"));
  keys("Escape");
  EXPECT_TRUE(waitForScreen(isMainMenu, "the main menu again"));
  EXPECT_EQ(quitFromTheMenu(), 0) << game_->Stderr();
}

TEST_F(ResourceFaults, ATextureListNamingAMissingImageStopsTheStart) {
  extract();
  WriteFile(resources() / "textures.txt", "dwarf: images/gnome.png\n");
  ProcessResult run = RunToTheEnd(scratch_.Game({}, env()));
  EXPECT_EQ(run.ExitStatus, 1);
  EXPECT_NE(run.Stderr.find(" cannot load resource 'dwarf'; error: "), std::string::npos)
      << run.Stderr;
  EXPECT_TRUE(fontCopiesLeft().empty());
}

TEST_F(ResourceFaults, ARemovedFontComesFromTheGameItself) {
  extract();
  fs::remove(resources() / "fonts/vorlen.ttf");
  start(env());
  EXPECT_EQ(quitFromTheMenu(), 0) << game_->Stderr();
  EXPECT_TRUE(fontCopiesLeft().empty());
}

TEST_F(ResourceFaults, AGarbageFontStopsTheStartAndLeavesNoFontCopies) {
  extract();
  WriteFile(resources() / "fonts/vorlen.ttf", std::string(4096, '\x5a'));
  ProcessResult run = RunToTheEnd(scratch_.Game({}, env()));
  EXPECT_EQ(run.ExitStatus, 1);
  const std::size_t started = run.Stderr.find("Using SDL rendering backend\n");
  ASSERT_NE(started, std::string::npos) << run.Stderr;
  EXPECT_NE(run.Stderr.find("font", started + 28), std::string::npos) << "no font error logged:\n"
                                                                      << run.Stderr;
  EXPECT_TRUE(fontCopiesLeft().empty()) << fontCopiesLeft().front();
}

// The first link of the credits comes in at the bottom after some 15 seconds.
TEST_F(ResourceFaults, ALinkWithoutABrowserIsLoggedAndTheGameGoesOn) {
  const fs::path emptyBin = scratch_.Home() / "bin";
  fs::create_directories(emptyBin);
  Environment noBrowser = env();
  noBrowser.Set("PATH", emptyBin.string());
  start(noBrowser);

  const std::regex logged(R"(\n\d{4}/\d\d/\d\d \d\d:\d\d:\d\d cannot open 'https://[^']+' )"
                          R"(in the browser: xdg-open is not on the PATH\n)");
  // The game logs while it handles the click, so the log is complete once the menu is back.
  for (int attempt = 0; attempt < 3 && !std::regex_search(game_->Stderr(), logged); ++attempt) {
    ASSERT_NO_FATAL_FAILURE(clickALinkInTheCredits());
  }
  EXPECT_TRUE(std::regex_search(game_->Stderr(), logged)) << game_->Stderr();
  EXPECT_EQ(quitFromTheMenu(), 0) << game_->Stderr();
}

}  // namespace
}  // namespace e2e
