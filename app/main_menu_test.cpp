#include "app/main_menu.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/credits.h"
#include "app/info.h"
#include "app/level_controller.h"
#include "app/menu.h"
#include "app/screen_fixture_test.h"
#include "app/sounds_fixture_test.h"
#include "ulmix/ui/fonts.h"

namespace app {
namespace {

using ulmix::ui::Key;

class MainMenuTest : public ScreenTest {
 protected:
  void SetUp() override {
    RegisterFonts();
    Open();
  }
  void Open() {
    app_.ShowMainMenu(*ctx_);
    Frame();
  }
};

TEST_F(MainMenuTest, ShowsTheTitleOverTheFourButtonsWithPlayLit) {
  const auto title = TextOf("HEXALOO");
  EXPECT_EQ(title.Font, ctx_->Fonts().Font("title"));
  std::vector<std::string> buttons;
  for (const auto& call : Texts()) {
    if (call.Text != "HEXALOO" && !call.Text.empty()) buttons.push_back(call.Text);
  }
  EXPECT_EQ(buttons, (std::vector<std::string>{"Info", "Play", "Credits", "Quit"}));
  EXPECT_EQ(TextOf("Play").Color, Palette().Primary);
  EXPECT_EQ(TextOf("Info").Color, Palette().Text);
  // Below the padded title (its text 8 pixels into it) comes a padded blank line in the
  // "default" font, then the first button, whose text starts at its top.
  EXPECT_EQ(TextOf("Info").At.Y - title.At.Y, (40 + 16) - 8 + (24 + 16));
  EXPECT_TRUE(ctx_->AnimateFlag().load());
}

TEST_F(MainMenuTest, EachButtonLeadsToItsScreen) {
  Type(Key::Enter);
  EXPECT_NE(ScreenAs<LevelController>(), nullptr) << "Enter on a fresh menu plays";
  EXPECT_EQ(ScreenAs<LevelController>()->Level.Difficulty, 0);

  Open();
  Type(Key::Up);
  Type(Key::Enter);
  EXPECT_NE(ScreenAs<Info>(), nullptr);

  Open();
  Type(Key::Down);
  Type(Key::Enter);
  EXPECT_NE(ScreenAs<Credits>(), nullptr);

  Open();
  EXPECT_FALSE(ctx_->HasQuit());
  Type(Key::Up);
  Type(Key::Up);
  Type(Key::Enter);
  EXPECT_TRUE(ctx_->HasQuit());
}

TEST_F(MainMenuTest, ALeftPressOnCreditsOpensThemAtOnce) {
  const geom::PointF32 at = TextOf("Credits").At + geom::PointF32{4, 4};
  MouseTo(at.X, at.Y);
  Press(at.X, at.Y, ulmix::ui::MouseButton::Right);
  EXPECT_NE(ScreenAs<MainMenu>(), nullptr);
  Press(at.X, at.Y, ulmix::ui::MouseButton::Left);
  EXPECT_NE(ScreenAs<Credits>(), nullptr);
}

TEST_F(MainMenuTest, EscapeEndsTheGame) {
  Type(ulmix::ui::Key::Escape);
  EXPECT_TRUE(ctx_->HasQuit());
  EXPECT_NE(ScreenAs<MainMenu>(), nullptr);
}

TEST_F(MainMenuTest, MovingToAnotherButtonAndClickingOneSound) {
  using enum game::SoundEffect;
  app_.Sounds = SoundBoard(renderer_.Audio());
  Open();
  auto played = [this] {
    auto effects = PlayedEffects(app_.Sounds, renderer_.AudioRecord());
    renderer_.AudioRecord().ClearPlays();
    return effects;
  };
  Type(Key::Down);
  Type(Key::Up);
  EXPECT_EQ(played(), (std::vector{MenuMove, MenuMove}));
  Type(ulmix::ui::Key::A);
  const geom::PointF32 credits = TextOf("Credits").At + geom::PointF32{4, 4};
  MouseTo(credits.X, credits.Y);
  EXPECT_EQ(played(), std::vector{MenuMove});
  MouseTo(credits.X + 2, credits.Y);
  EXPECT_TRUE(played().empty()) << "still the same button";
  Press(credits.X, credits.Y, ulmix::ui::MouseButton::Left);
  EXPECT_EQ(played(), std::vector{MenuConfirm});
  Open();
  Type(Key::Enter);
  EXPECT_EQ(played(), std::vector{MenuConfirm});
}

// Under the buttons in small text, without moving them; nothing while no score is kept.
TEST_F(MainMenuTest, TheBestScoreKeptStandsUnderTheButtons) {
  for (const auto& call : Texts()) EXPECT_EQ(call.Text.find("Best"), std::string::npos);
  const DrawnText quit = TextOf("Quit");
  const DrawnText info = TextOf("Info");
  for (std::int64_t score : {-12, 1234, 90}) app_.Scores.Enter(score, 1);
  Open();
  const DrawnText best = TextOf("Best: 1234");
  EXPECT_EQ(best.Font, ctx_->Fonts().Font("small"));
  EXPECT_EQ(best.Color, Palette().Text);
  EXPECT_EQ(best.At.X, 512);
  // Quit's button, drawn from its top, is its 24 high text and 16 pixels of padding high;
  // the footnote stands half a small line below it.
  EXPECT_EQ(best.At.Y, quit.At.Y + 24 + 16 + 6);
  EXPECT_EQ(TextOf("Quit").At, quit.At) << "the buttons stay where they stood";
  EXPECT_EQ(TextOf("Info").At, info.At);
  renderer_.SetSize({2048, 1536});
  Frame();
  EXPECT_EQ(TextOf("Best: 1234").Font, ctx_->Fonts().Font("small@24")) << "scaled with them";
}

// The column scales with the window, and comes smaller still where it would not fit:
// never over the window's edges. (The text padding stays: six padded lines need 96 pixels.)
TEST_F(MainMenuTest, AWindowSmallerThanTheColumnHoldsItWhole) {
  for (const geom::Point size : {geom::Point{400, 300}, {300, 400}, {1000, 200}}) {
    SCOPED_TRACE(testing::Message() << size.X << "x" << size.Y);
    renderer_.SetSize(size);
    Frame();
    const geom::RectangleF32 window =
        geom::RectF32(0, 0, static_cast<float>(size.X), static_cast<float>(size.Y));
    const geom::RectangleF32 column = Screen()->Bounds();
    EXPECT_GE(column.Min.X, 0);
    EXPECT_GE(column.Min.Y, 0);
    EXPECT_LE(column.Max.X, window.Max.X);
    EXPECT_LE(column.Max.Y, window.Max.Y);
    const auto quit = TextOf("Quit");
    ASSERT_NE(quit.Font, nullptr);
    EXPECT_LE(quit.At.Y + quit.Font->Height(), window.Max.Y);
    EXPECT_NE(quit.Font, ctx_->Fonts().Font("default")) << "drawn smaller";
  }
}

TEST_F(MainMenuTest, AtTwiceTheStartSizeTheTextIsTwiceAsLarge) {
  renderer_.SetSize({2048, 1536});
  Frame();
  // The tiles of 2048 x 1536 are 126 pixels, twice 63: the fonts of 12 points become 24.
  EXPECT_EQ(TextOf("HEXALOO").Font, ctx_->Fonts().Font("title@24"));
  EXPECT_EQ(TextOf("Play").Font, ctx_->Fonts().Font("default@24"));
  EXPECT_EQ(TextOf("Play").Color, Palette().Primary);
  // Below the padded title comes the padded blank line, then the first button; the text
  // padding stays 8 pixels.
  EXPECT_EQ(TextOf("Info").At.Y - TextOf("HEXALOO").At.Y, (80 + 16) - 8 + (48 + 16));
}

}  // namespace
}  // namespace app
