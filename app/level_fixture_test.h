#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/app_context.h"
#include "app/level_controller.h"
#include "game/direction.h"
#include "game/level.h"
#include "game/monster.h"
#include "ulmix/clock.h"
#include "ulmix/image.h"
#include "ulmix/ui/control.h"
#include "ulmix/ui/fonts.h"
#include "ulmix/ui/loop_context.h"
#include "ulmix/ui/style.h"
#include "ulmix/ui/testing/recording_renderer.h"
#include "ulmix/ui/textures.h"

namespace app {

// Window positions computed in 32-bit floats, compared to within a few units in the last
// place.
MATCHER_P(NearPoint, Expected, "") {
  return ::testing::Matches(::testing::FloatEq(Expected.X))(arg.X) &&
         ::testing::Matches(::testing::FloatEq(Expected.Y))(arg.Y);
}

// A level screen over the recording renderer with everything the application registers
// at start-up: fonts of known metrics, the gnome, and the five strips (blank images of the
// real sizes). Time stands still until a test advances the clock; the random source starts
// from a known seed.
class LevelScreenTest : public ::testing::Test {
 public:
  // The glyph metrics of the fonts, every character alike.
  static constexpr float kSmallAdvance = 6, kSmallHeight = 12;
  static constexpr float kScoreAdvance = 10, kScoreHeight = 20;
  static constexpr float kTitleAdvance = 30, kTitleHeight = 60;
  static constexpr float kTableAdvance = 8, kTableHeight = 16;

 protected:
  LevelScreenTest() {
    app_.Random.seed(7);
    style_.Palette.Text = ulmix::Color{0xEF, 0xEF, 0xEF, 0xFF};
    style_.Palette.Secondary = ulmix::Color{0x49, 0x9B, 0xFF, 0xFF};
    RegisterFont("default", 8, 16);
    RegisterFont("small", kSmallAdvance, kSmallHeight);
    RegisterFont("score", kScoreAdvance, kScoreHeight);
    RegisterFont("title", kTitleAdvance, kTitleHeight);
    RegisterFont("scores", kTableAdvance, kTableHeight);
    RegisterImage("dwarf", ulmix::Image(50, 70));
    for (const char* strip : {"star", "heart", "straight-walking-monster", "random-walking-monster",
                              "chasing-monster"}) {
      RegisterImage(strip, ulmix::Image(20 * 128, 128));
    }
    app_.MonsterTextureNames = {
        {game::MonsterType::StraightWalking, "straight-walking-monster"},
        {game::MonsterType::RandomWalking, "random-walking-monster"},
        {game::MonsterType::Chasing, "chasing-monster"},
    };
  }

  // A level in play whose next step, S, loses the game: a walker stands on (1, 2) and the
  // gnome has one life left.
  static game::Level LastLifeLevel(std::int64_t score) {
    game::Level level = PlayedLevel();
    level.Monsters[{1, 2}] =
        std::make_unique<game::StraightWalkingMonster>(game::kDirectionDownRight);
    level.Lives = 1;
    level.Score = score;
    return level;
  }

  // An all-cube field with the gnome at (1, 1), 3 lives and one star far away, so that
  // the level is being played.
  static game::Level PlayedLevel() {
    game::Level level;
    level.Tiles.Find({11, 11})->Star = true;
    level.Stars = 1;
    return level;
  }

  LevelController& Start(game::Level level) {
    controller_ = std::make_shared<LevelController>(app_, *ctx_, std::move(level), clock_);
    return *controller_;
  }

  void Handle(const ulmix::ui::Event& event) { controller_->Handle(*ctx_, event); }
  void Press(ulmix::ui::Key key) { Handle(ulmix::ui::KeyDownEvent(0, key, {})); }
  void Refresh() { Handle(ulmix::ui::RefreshEvent(0)); }

  void Render(float width = 1024, float height = 768) {
    controller_->Arrange(*ctx_, geom::RectF32(0, 0, width, height), {0, 0}, nullptr);
    renderer_.ClearCalls();
    controller_->Render(*ctx_);
  }

  // Whether the handling asked for another frame; clears the request.
  bool AnimateRequested() { return ctx_->AnimateFlag().exchange(false); }

  ulmix::ManualClock clock_;
  ulmix::ui::testing::RecordingRenderer renderer_;
  ulmix::ui::Style style_ = ulmix::ui::DefaultStyle();
  ulmix::ui::ControlPtr root_ = std::make_shared<ulmix::ui::ControlBase>();
  std::unique_ptr<ulmix::ui::LoopContext> ctx_ =
      std::make_unique<ulmix::ui::LoopContext>(renderer_, style_, root_);
  // The screen the application was last asked to show.
  ulmix::ui::ControlPtr shown_;
  AppContext app_{[this](ulmix::ui::ControlPtr screen) { shown_ = std::move(screen); }};
  std::shared_ptr<LevelController> controller_;

 private:
  void RegisterFont(const std::string& name, float advance, float height) {
    renderer_.SetGlyphMetrics(advance, height);
    ASSERT_TRUE(ctx_->Fonts().CreateFontPath(name, "fonts/" + name + ".ttf", 16).has_value());
  }
  void RegisterImage(const std::string& name, const ulmix::Image& image) {
    ASSERT_TRUE(ctx_->Textures()
                    .CreateTextureFromImage(name, image, ulmix::ui::KeepSource::Yes)
                    .has_value());
  }
};

}  // namespace app
