/*
 * Shows the info screen through the application, draws it on a recording renderer and reads back
 * the texts and pictures of the frame. The fixture registers blank strips first, since a row whose
 * name has no texture draws no picture. A test that changes the fonts, the window or the marks has
 * to draw again before it reads the calls. Expected places are worked out from the window's width,
 * the row's bounds and the scale. The last test draws a single row without the application.
 */
#include "app/info.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/main_menu.h"
#include "app/screen_fixture_test.h"
#include "ulmix/image.h"
#include "ulmix/ui/fonts.h"
#include "ulmix/ui/texture.h"
#include "ulmix/ui/textures.h"

namespace app {
namespace {

using ulmix::ui::testing::DrawTexturePointCall;

// In the order of the legend's rows: the tests use one index for the name, the row and its
// picture. The monsters start at index 2, which the test of the marks counts from.
const std::vector<std::string> kLegendTextures = {"star", "heart", "straight-walking-monster",
                                                  "random-walking-monster", "chasing-monster"};

// The info screen with blank strips of the real size (20 frames of 128 x 128) registered
// under the animation names; scaled by 0.36 each is 921 x 46.
class InfoTest : public ScreenTest {
 protected:
  void SetUp() override {
    RegisterFonts();
    for (const std::string& name : kLegendTextures) {
      ASSERT_TRUE(ctx_->Textures().CreateTextureFromImage(name, ulmix::Image(2560, 128),
                                                          ulmix::ui::KeepSource::Yes));
    }
    app_.ShowInfo(*ctx_);
    Frame();
  }

  // The legend is the fifth child of the column, and its own children are the rows. A child put in
  // before the legend shifts the index.
  std::vector<ulmix::ui::ControlPtr> LegendRows() const {
    return ScreenAs<Info>()->Children.at(4)->ChildControls();
  }
};

TEST_F(InfoTest, ShowsTheTitleAndTheExplanationCentredLineByLine) {
  const auto title = TextOf("HEXALOO");
  EXPECT_EQ(title.Font, ctx_->Fonts().Font("title"));
  // 512 is half of the 1024 pixel window: for centred text the recorded point is the middle of the
  // line, not its left end.
  EXPECT_EQ(title.At.X, 512);
  std::string explanation;
  int lines = 0;
  for (const auto& line : renderer_.CallsOf<ulmix::ui::testing::TextCall>()) {
    // The legend's descriptions, in the same font, are the left-aligned texts; the line
    // under the legend comes last.
    if (line.Font != ctx_->Fonts().Font("score") || line.Text.empty() ||
        line.Alignment == ulmix::ui::HorizontalAlignment::Left || line.Text == kInfoHelpLine) {
      continue;
    }
    EXPECT_EQ(line.Point.X, 512);
    EXPECT_EQ(line.Alignment, ulmix::ui::HorizontalAlignment::Center);
    // The lines are joined again with one space, so the comparison below holds only if wrapping
    // drops just the space at a break and keeps the words in order.
    explanation += (explanation.empty() ? "" : " ") + line.Text;
    ++lines;
  }
  EXPECT_GT(lines, 1) << "wrapped to the window's width";
  EXPECT_EQ(explanation, kInfoText);
}

TEST_F(InfoTest, LegendRowsShowTheFirstFrameOfEachStripAndItsDescription) {
  const std::vector<std::string> descriptions = {
      "Collect them to complete the level.", "Gives (back) a life.",
      "Monster that walks over a fixed diagonal.", "Monster that walks randomly.",
      "Monster that walks towards you."};
  const std::vector<ulmix::ui::ControlPtr> rows = LegendRows();
  const std::vector<DrawTexturePointCall> icons = renderer_.CallsOf<DrawTexturePointCall>();
  ASSERT_EQ(rows.size(), 5u);
  ASSERT_EQ(icons.size(), 5u);
  // The line the pictures end at: 0.3 * 1024 = 307.2. A picture 46 pixels wide starts at 261.2,
  // and the text, 12 pixels to the right of the line, at 319.2.
  const float x0 = 0.3f * 1024;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(kLegendTextures[i]);
    const geom::RectangleF32 row = rows[i]->Bounds();
    EXPECT_NEAR(row.Dy(), 51.2f, 1e-3);
    EXPECT_EQ(row.Dx(), 1024);
    ulmix::ui::Texture* icon = ctx_->Textures().ScaledByName(kLegendTextures[i], kIconScale);
    ASSERT_NE(icon, nullptr);
    // 128 * 0.36 is 46.08, but a texture has whole pixels. The 46 places the picture, while the
    // part taken from the strip stays 46.08 wide.
    ASSERT_EQ(icon->Height(), 46);
    EXPECT_EQ(icons[i].Texture, icon);
    EXPECT_EQ(icons[i].TopLeft, (geom::PointF32{x0 - 46, row.Min.Y}));
    EXPECT_EQ(icons[i].Options.Source, kIconFrame) << "a still picture: the first frame";
    const auto text = TextOf(descriptions[i]);
    EXPECT_EQ(text.Font, ctx_->Fonts().Font("score"));
    // Centred on the picture's height, not on the row's: the text is 16 high, so it starts 0.5 *
    // (46 - 16) = 15 pixels below the row's top.
    EXPECT_EQ(text.At, (geom::PointF32{x0 + 12, row.Min.Y + 0.5f * (46 - 16)}));
    EXPECT_EQ(text.Color, Palette().Text);
  }
}

TEST_F(InfoTest, UnderTheLegendALineTellsWhereTheHelpIs) {
  const auto line = TextOf(kInfoHelpLine);
  EXPECT_EQ(line.Font, ctx_->Fonts().Font("score"));
  EXPECT_EQ(line.At.X, 512);
  EXPECT_GE(line.At.Y, LegendRows().back()->Bounds().Max.Y);
  EXPECT_EQ(line.Color, Palette().Text);
}

// With the marks on, each monster's picture carries its kind's mark, drawn over it; the
// chaser's chevron points at its description.
TEST_F(InfoTest, TheMonstersOfTheLegendCarryTheirMarksWhileTheyAreOn) {
  for (const char* mark : {"mark-straight-0", "mark-random", "mark-chasing-0"}) {
    ASSERT_TRUE(ctx_->Textures().CreateTextureFromImage(mark, ulmix::Image(128, 128),
                                                        ulmix::ui::KeepSource::Yes));
  }
  app_.ShowInfo(*ctx_);
  for (bool on : {false, true}) {
    SCOPED_TRACE(on);
    // Set while the screen is already on show, so the marks have to follow the flag from one frame
    // to the next.
    app_.Markers = on;
    Frame();
    const std::vector<DrawTexturePointCall> draws = renderer_.CallsOf<DrawTexturePointCall>();
    // Five pictures, and three more draws with the marks on. The 8 counts the second frame alone:
    // the first frame's calls are gone by then.
    ASSERT_EQ(draws.size(), on ? 8u : 5u);
    if (!on) continue;
    const char* marks[] = {"mark-straight-0", "mark-random", "mark-chasing-0"};
    for (std::size_t k = 0; k < 3; ++k) {
      SCOPED_TRACE(marks[k]);
      // Star and heart are draws 0 and 1; from there a picture and its mark take turns. For k = 2,
      // the chaser, they are draws 6 and 7. The mark has to come second to lie on top.
      const DrawTexturePointCall& icon = draws[2 + 2 * k];
      const DrawTexturePointCall& mark = draws[3 + 2 * k];
      EXPECT_EQ(icon.Texture, ctx_->Textures().ScaledByName(kLegendTextures[2 + k], kIconScale));
      EXPECT_EQ(mark.Texture, ctx_->Textures().ScaledByName(marks[k], kIconScale));
      EXPECT_EQ(mark.TopLeft, icon.TopLeft);
    }
  }
}

// 2048 x 768 gives the level's tiles 73 pixels: the text and the legend grow by 73 / 63,
// the "score" font from 12 to 14 points, and the legend moves right with the width.
TEST_F(InfoTest, AWiderWindowMovesTheLegendRightAndScalesItWithTheTiles) {
  renderer_.SetSize({2048, 768});
  Frame();
  // About 1.159: a picture is 128 * 0.36 * 1.159 = 53.4 high, 53 in whole pixels, a row 59.3, and
  // the text stands 13.9 pixels right of the line at 614.4.
  const float scale = 73.0f / 63;
  const float x0 = 0.3f * 2048;
  ulmix::ui::Texture* icon = ctx_->Textures().ScaledByName("star", kIconScale * scale);
  ASSERT_NE(icon, nullptr);
  const float h = static_cast<float>(icon->Height());
  const std::vector<DrawTexturePointCall> icons = renderer_.CallsOf<DrawTexturePointCall>();
  ASSERT_EQ(icons.size(), 5u);
  EXPECT_EQ(icons[0].Texture, icon);
  EXPECT_EQ(icons[0].TopLeft.X, x0 - h);
  EXPECT_NEAR(icons[0].Options.Source->Dx(), 46.08f * scale, 1e-3);
  const auto text = TextOf("Gives (back) a life.");
  EXPECT_EQ(text.Font, ctx_->Fonts().Font("score@14"));
  EXPECT_NEAR(text.At.X, x0 + 12 * scale, 1e-3);
  EXPECT_EQ(TextOf("HEXALOO").Font, ctx_->Fonts().Font("title@14"));
  for (const auto& row : LegendRows()) EXPECT_NEAR(row->Bounds().Dy(), 51.2f * scale, 1e-3);
}

// A face three times as wide as the fixture's (a player's own font in resources/, say) leaves the
// legend's longest description too wide for the 70 % of the width beside the pictures at
// the tiles' scale: the screen comes smaller still, until every description ends inside
// the window and the column fits its height.
TEST_F(InfoTest, AScreenThatWouldNotFitIsMadeSmallerUntilItIsWhole) {
  // The longest description has 41 characters, at 24 pixels 984 in all, against the 716.8 that 70
  // % of a 1024 window leaves. The metrics are set before the font is created again.
  renderer_.SetGlyphMetrics(24, 16);
  ASSERT_TRUE(ctx_->Fonts().CreateFontPath("score", "wide.ttf", 12));
  app_.ShowInfo(*ctx_);
  // One screen goes through the sizes in turn, so it has to grow again after it has shrunk. 300 x
  // 1000 is short of width, 1200 x 500 of height.
  for (const geom::Point size :
       {geom::Point{1024, 768}, {800, 600}, {400, 300}, {300, 1000}, {1200, 500}}) {
    SCOPED_TRACE(testing::Message() << size.X << "x" << size.Y);
    renderer_.SetSize(size);
    Frame();
    const auto w = static_cast<float>(size.X);
    const auto h = static_cast<float>(size.Y);
    float bottom = 0;
    for (const auto& text : Texts()) {
      ASSERT_NE(text.Font, nullptr);
      const float width = text.Font->WidthOf(text.Text);
      // The title and the explanation are centred on the window's middle.
      const float left = text.At.X - (text.At.X == w / 2 ? width / 2 : 0);
      EXPECT_GE(left, 0) << text.Text;
      EXPECT_LE(left + width, w) << text.Text;
      bottom = std::max(bottom, text.At.Y + text.Font->Height());
    }
    EXPECT_LE(bottom, h);
    const geom::RectangleF32 last = LegendRows().back()->Bounds();
    EXPECT_LE(last.Max.Y, h);
    // A row squeezed to no height would pass the check of its lower edge too.
    EXPECT_GT(last.Dy(), 0) << "the last row is there";
  }
}

TEST_F(InfoTest, EscapeOrEnterReturnToTheMainMenuAndOtherKeysDoNothing) {
  const struct {
    ulmix::ui::Key Key;
    bool Leaves;
  } cases[] = {
      {ulmix::ui::Key::Escape, true}, {ulmix::ui::Key::Enter, true}, {ulmix::ui::Key::Space, false},
      {ulmix::ui::Key::Down, false},  {ulmix::ui::Key::S, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_underlying(c.Key));
    // Shown afresh for each key, because Escape and Enter leave the screen before the next key is
    // tried.
    app_.ShowInfo(*ctx_);
    Type(c.Key);
    EXPECT_EQ(ScreenAs<MainMenu>() != nullptr, c.Leaves);
    EXPECT_EQ(ScreenAs<Info>() != nullptr, !c.Leaves);
  }
}

TEST(InfoLegendWithoutPicture, StillDrawsItsDescription) {
  ulmix::ui::testing::RecordingRenderer renderer;
  ulmix::ui::Style style = ulmix::ui::DefaultStyle();
  auto ctx = std::make_unique<ulmix::ui::LoopContext>(renderer, style,
                                                      std::make_shared<ulmix::ui::ControlBase>());
  ASSERT_TRUE(ctx->Fonts().CreateFontPath("score", "score.ttf", 24));
  InfoLegend row("unregistered", "Gives (back) a life.");
  // Gives the row its bounds before it is drawn: 51.2 high, as at scale 1.
  row.Arrange(*ctx, geom::RectF32(0, 100, 1000, 151.2f), {0, 0}, nullptr);
  row.Render(*ctx);
  EXPECT_TRUE(renderer.CallsOf<DrawTexturePointCall>().empty());
  ASSERT_EQ(renderer.CallsOf<ulmix::ui::testing::TextCall>().size(), 1u);
}

}  // namespace
}  // namespace app
