#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "geom/point.h"
#include "tests/e2e/game_session.h"
#include "tests/e2e/screen.h"
#include "ulmix/image.h"

namespace e2e {
namespace {

using namespace std::chrono_literals;

// The level screen at the window's 1024 x 768: tiles of 63 pixels, 55 apart in a row and
// 47 from row to row, the first row's top at 53.25, even rows half a tile to the right.
float tileLeft(int x, int y) {
  return 55.0f * static_cast<float>(x) + (y % 2 == 0 ? 27.5f : 0);
}
float tileTop(int y) {
  return 53.25f + 47.0f * static_cast<float>(y);
}

bool isBackground(ulmix::Color c) {
  return c.R == 0x49 && c.G == 0x49 && c.B == 0x49;
}

// The game on its own X server at a known place, shown from a scratch folder.
class LevelScreen : public GameSession {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(startDesktop(1280, 1024));
    storeWindowLocation(kWindowX, kWindowY);
    ASSERT_NO_FATAL_FAILURE(startGame(gameEnv()));
    // The menu's first frame, then Play, which the menu starts on.
    auto menu = desktop_->WaitForColor(kWindowX + 4, kWindowY + 764, kBackground, 20s);
    ASSERT_TRUE(menu.has_value()) << menu.error().message;
    ASSERT_NO_FATAL_FAILURE(keys("Return"));
  }

  void TearDown() override {
    if (!game_) return;
    EXPECT_EQ(closeAndWait(), 0) << game_->Stderr();
  }

  virtual Environment gameEnv() const { return displayEnv(); }

 public:
  // The colour at a point of the window.
  static ulmix::Color at(const ulmix::Image& shot, float x, float y) {
    return shot.ColorAt(kWindowX + static_cast<int>(x), kWindowY + static_cast<int>(y));
  }

 protected:
  // The level is on screen once the tile right of the gnome's shows the field's colour.
  std::optional<ulmix::Image> levelShown() {
    return screenshotWhen(
        [](const ulmix::Image& shot) {
          return isOrange(at(shot, tileLeft(3, 1) + 31, tileTop(1) + 40));
        },
        20s);
  }
};

// The level as the game draws it by its own choice of renderer (SDL's software renderer
// under Xvfb), and on OpenGL, as a player with a GPU driver gets it.
class LevelScreenOn : public LevelScreen, public testing::WithParamInterface<const char*> {
 protected:
  Environment gameEnv() const override {
    Environment env = displayEnv();
    if (*GetParam() != '\0') env.Set("SDL_RENDER_DRIVER", GetParam());
    return env;
  }
};

TEST_P(LevelScreenOn, PlayShowsTheOrangeFieldAtItsComputedPlaces) {
  std::optional<ulmix::Image> shot = levelShown();
  ASSERT_TRUE(shot.has_value()) << "no level on screen";
  // Odd rows hold 12 tiles, even rows 11. Each is sampled on its left face, clear of the
  // sprites standing on it and on the row below.
  for (int y = 1; y <= 12; ++y) {
    const int tiles = y % 2 == 0 ? 11 : 12;
    for (int x = 1; x <= tiles; ++x) {
      EXPECT_TRUE(isOrange(at(*shot, tileLeft(x, y) + 20, tileTop(y) + 40)))
          << "tile " << x << ", " << y;
    }
    // The hexagon's sides lie 4 pixels inside its square: the row starts and ends there.
    // The even rows' twelfth place holds no tile.
    const float middle = tileTop(y) + 31;
    EXPECT_TRUE(isOrange(at(*shot, tileLeft(1, y) + 6, middle))) << "row " << y;
    EXPECT_TRUE(isBackground(at(*shot, tileLeft(1, y) + 1, middle))) << "row " << y;
    EXPECT_TRUE(isOrange(at(*shot, tileLeft(tiles, y) + 56, middle))) << "row " << y;
    EXPECT_TRUE(isBackground(at(*shot, tileLeft(tiles, y) + 62, middle))) << "row " << y;
  }
  EXPECT_TRUE(isBackground(at(*shot, 400, tileTop(12) + 66))) << "below the last row";
}

INSTANTIATE_TEST_SUITE_P(Renderers, LevelScreenOn, testing::Values("", "opengl"),
                         [](const testing::TestParamInfo<const char*>& named) {
                           return std::string(*named.param != '\0' ? named.param : "GamesChoice");
                         });

// The middle of the gnome's red hat, searched around the first two tiles.
std::optional<geom::PointF32> hat(const ulmix::Image& shot) {
  float sumX = 0, sumY = 0, n = 0;
  for (float y = 20; y < 170; ++y) {
    for (float x = 40; x < 170; ++x) {
      const ulmix::Color c = LevelScreen::at(shot, x, y);
      if (c.R < 170 || c.G > 90 || c.B > 90) continue;
      sumX += x;
      sumY += y;
      ++n;
    }
  }
  if (n == 0) return std::nullopt;
  return geom::PointF32{sumX / n, sumY / n};
}

TEST_F(LevelScreen, SStepsTheGnomeDownToTheRightForAPoint) {
  std::optional<ulmix::Image> before = levelShown();
  ASSERT_TRUE(before.has_value()) << "no level on screen";
  const scoreCells zero = scoreLine(*before);
  EXPECT_TRUE(zero.first);
  EXPECT_FALSE(zero.second) << "the score 0 is one character";
  const std::optional<geom::PointF32> from = hat(*before);
  ASSERT_TRUE(from.has_value());

  ASSERT_TRUE(desktop_->Keys(window_, "s").has_value());
  std::optional<ulmix::Image> after =
      screenshotWhen([](const ulmix::Image& shot) { return scoreLine(shot).second; }, 10s);
  ASSERT_TRUE(after.has_value()) << "the score did not change";
  // "-1": the minus sign in the first cell, the one in the second.
  EXPECT_TRUE(scoreLine(*after).first);
  const std::optional<geom::PointF32> to = hat(*after);
  ASSERT_TRUE(to.has_value());
  // From (1, 1) to (1, 2): half a column pitch to the right, one row pitch down.
  EXPECT_NEAR(to->X - from->X, 27.5f, 3);
  EXPECT_NEAR(to->Y - from->Y, 47, 3);
}

TEST_F(LevelScreen, PPausesTheLevelUnderAVeilIgnoresStepsAndResumes) {
  std::optional<ulmix::Image> playing = levelShown();
  ASSERT_TRUE(playing.has_value()) << "no level on screen";
  ASSERT_FALSE(showsPaused(*playing));

  ASSERT_NO_FATAL_FAILURE(keys("p"));
  std::optional<ulmix::Image> paused = waitForScreen(showsPaused, "the pause veil");
  ASSERT_TRUE(paused.has_value());
  EXPECT_FALSE(isOrange(at(*paused, tileLeft(3, 1) + 31, tileTop(1) + 40))) << "veiled";
  // The sprites stand still: the screen does not change from one screenshot to the next.
  auto again = desktop_->Screenshot();
  ASSERT_TRUE(again.has_value()) << again.error().message;
  EXPECT_TRUE(*again == *paused);

  // The step is taken while paused and ignored; the game handles keys in order, so once
  // the veil is gone the score shows whether it counted.
  ASSERT_NO_FATAL_FAILURE(keys("s p"));
  std::optional<ulmix::Image> resumed = waitForScreen(
      [](const ulmix::Image& shot) { return !showsPaused(shot); }, "the level resumed");
  ASSERT_TRUE(resumed.has_value());
  EXPECT_FALSE(scoreLine(*resumed).second) << "the score is still 0";

  ASSERT_NO_FATAL_FAILURE(keys("s"));
  EXPECT_TRUE(screenshotWhen([](const ulmix::Image& shot) { return scoreLine(shot).second; }, 10s))
      << "steps count again after resuming";
}

}  // namespace
}  // namespace e2e
