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
float TileLeft(int x, int y) {
  return 55.0f * static_cast<float>(x) + (y % 2 == 0 ? 27.5f : 0);
}
float TileTop(int y) {
  return 53.25f + 47.0f * static_cast<float>(y);
}

bool IsBackground(ulmix::Color c) {
  return c.R == 0x49 && c.G == 0x49 && c.B == 0x49;
}

// The game on its own X server at a known place, shown from a scratch folder.
class LevelScreen : public GameSession {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartDesktop(1280, 1024));
    StoreWindowLocation(kWindowX, kWindowY);
    ASSERT_NO_FATAL_FAILURE(StartGame(GameEnv()));
    // The menu's first frame, then Play, which the menu starts on.
    auto menu = desktop_->WaitForColor(kWindowX + 4, kWindowY + 764, kBackground, 20s);
    ASSERT_TRUE(menu.has_value()) << menu.error().Message;
    ASSERT_NO_FATAL_FAILURE(Keys("Return"));
  }

  void TearDown() override {
    if (!game_) return;
    EXPECT_EQ(CloseAndWait(), 0) << game_->Stderr();
  }

  virtual Environment GameEnv() const { return DisplayEnv(); }

 public:
  // The colour at a point of the window.
  static ulmix::Color At(const ulmix::Image& shot, float x, float y) {
    return shot.ColorAt(kWindowX + static_cast<int>(x), kWindowY + static_cast<int>(y));
  }

 protected:
  // The level is on screen once the tile right of the gnome's shows the field's colour.
  std::optional<ulmix::Image> LevelShown() {
    return ScreenshotWhen(
        [](const ulmix::Image& shot) {
          return IsOrange(At(shot, TileLeft(3, 1) + 31, TileTop(1) + 40));
        },
        20s);
  }
};

// The level as the game draws it by its own choice of renderer (SDL's software renderer
// under Xvfb), and on OpenGL, as a player with a GPU driver gets it.
class LevelScreenOn : public LevelScreen, public testing::WithParamInterface<const char*> {
 protected:
  Environment GameEnv() const override {
    Environment env = DisplayEnv();
    if (*GetParam() != '\0') env.Set("SDL_RENDER_DRIVER", GetParam());
    return env;
  }
};

TEST_P(LevelScreenOn, PlayShowsTheOrangeFieldAtItsComputedPlaces) {
  std::optional<ulmix::Image> shot = LevelShown();
  ASSERT_TRUE(shot.has_value()) << "no level on screen";
  // Odd rows hold 12 tiles, even rows 11. Each is sampled on its left face, clear of the
  // sprites standing on it and on the row below.
  for (int y = 1; y <= 12; ++y) {
    const int tiles = y % 2 == 0 ? 11 : 12;
    for (int x = 1; x <= tiles; ++x) {
      EXPECT_TRUE(IsOrange(At(*shot, TileLeft(x, y) + 20, TileTop(y) + 40)))
          << "tile " << x << ", " << y;
    }
    // The hexagon's sides lie 4 pixels inside its square: the row starts and ends there.
    // The even rows' twelfth place holds no tile.
    const float middle = TileTop(y) + 31;
    EXPECT_TRUE(IsOrange(At(*shot, TileLeft(1, y) + 6, middle))) << "row " << y;
    EXPECT_TRUE(IsBackground(At(*shot, TileLeft(1, y) + 1, middle))) << "row " << y;
    EXPECT_TRUE(IsOrange(At(*shot, TileLeft(tiles, y) + 56, middle))) << "row " << y;
    EXPECT_TRUE(IsBackground(At(*shot, TileLeft(tiles, y) + 62, middle))) << "row " << y;
  }
  EXPECT_TRUE(IsBackground(At(*shot, 400, TileTop(12) + 66))) << "below the last row";
}

INSTANTIATE_TEST_SUITE_P(Renderers, LevelScreenOn, testing::Values("", "opengl"),
                         [](const testing::TestParamInfo<const char*>& named) {
                           return std::string(*named.param != '\0' ? named.param : "GamesChoice");
                         });

// The middle of the gnome's red hat, searched around the first two tiles.
std::optional<geom::PointF32> Hat(const ulmix::Image& shot) {
  float sumX = 0, sumY = 0, n = 0;
  for (float y = 20; y < 170; ++y) {
    for (float x = 40; x < 170; ++x) {
      const ulmix::Color c = LevelScreen::At(shot, x, y);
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
  std::optional<ulmix::Image> before = LevelShown();
  ASSERT_TRUE(before.has_value()) << "no level on screen";
  const ScoreCells zero = ScoreLine(*before);
  EXPECT_TRUE(zero.First);
  EXPECT_FALSE(zero.Second) << "the score 0 is one character";
  const std::optional<geom::PointF32> from = Hat(*before);
  ASSERT_TRUE(from.has_value());

  ASSERT_TRUE(desktop_->Keys(window_, "s").has_value());
  std::optional<ulmix::Image> after =
      ScreenshotWhen([](const ulmix::Image& shot) { return ScoreLine(shot).Second; }, 10s);
  ASSERT_TRUE(after.has_value()) << "the score did not change";
  // "-1": the minus sign in the first cell, the one in the second.
  EXPECT_TRUE(ScoreLine(*after).First);
  const std::optional<geom::PointF32> to = Hat(*after);
  ASSERT_TRUE(to.has_value());
  // From (1, 1) to (1, 2): half a column pitch to the right, one row pitch down.
  EXPECT_NEAR(to->X - from->X, 27.5f, 3);
  EXPECT_NEAR(to->Y - from->Y, 47, 3);
}

TEST_F(LevelScreen, PPausesTheLevelUnderAVeilIgnoresStepsAndResumes) {
  std::optional<ulmix::Image> playing = LevelShown();
  ASSERT_TRUE(playing.has_value()) << "no level on screen";
  ASSERT_FALSE(ShowsPaused(*playing));

  ASSERT_NO_FATAL_FAILURE(Keys("p"));
  std::optional<ulmix::Image> paused = WaitForScreen(ShowsPaused, "the pause veil");
  ASSERT_TRUE(paused.has_value());
  EXPECT_FALSE(IsOrange(At(*paused, TileLeft(3, 1) + 31, TileTop(1) + 40))) << "veiled";
  // The sprites stand still: the screen does not change from one screenshot to the next.
  auto again = desktop_->Screenshot();
  ASSERT_TRUE(again.has_value()) << again.error().Message;
  EXPECT_TRUE(*again == *paused);

  // The step is taken while paused and ignored; the game handles keys in order, so once
  // the veil is gone the score shows whether it counted.
  ASSERT_NO_FATAL_FAILURE(Keys("s p"));
  std::optional<ulmix::Image> resumed = WaitForScreen(
      [](const ulmix::Image& shot) { return !ShowsPaused(shot); }, "the level resumed");
  ASSERT_TRUE(resumed.has_value());
  EXPECT_FALSE(ScoreLine(*resumed).Second) << "the score is still 0";

  ASSERT_NO_FATAL_FAILURE(Keys("s"));
  EXPECT_TRUE(ScreenshotWhen([](const ulmix::Image& shot) { return ScoreLine(shot).Second; }, 10s))
      << "steps count again after resuming";
}

}  // namespace
}  // namespace e2e
