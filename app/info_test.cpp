#include "app/info.h"

#include <gtest/gtest.h>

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

const std::vector<std::string> kLegendTextures = {"star", "heart", "straight-walking-monster",
                                                  "random-walking-monster", "chasing-monster"};

// The info screen with blank strips of the real size (20 frames of 128 x 128) registered
// under the animation names; scaled by 0.36 each is 921 x 46.
class InfoTest : public ScreenTest {
 protected:
  void SetUp() override {
    RegisterFonts();
    for (const std::string& name : kLegendTextures) {
      ASSERT_TRUE(ctx_->Textures().CreateTextureFromImage(name, ulmix::Image(2560, 128), true));
    }
    app_.ShowInfo(*ctx_);
    Frame();
  }

  std::vector<ulmix::ui::ControlPtr> LegendRows() const {
    auto* legend = dynamic_cast<ulmix::ui::ContainerBase*>(ScreenAs<Info>()->Children.at(4).get());
    return legend->Children;
  }
};

TEST_F(InfoTest, ShowsTheTitleAndTheExplanationCentredLineByLine) {
  const auto title = TextOf("HEXALOO");
  EXPECT_EQ(title.Font, ctx_->Fonts().Font("title"));
  EXPECT_EQ(title.At.X, 512);
  std::string explanation;
  int lines = 0;
  for (const auto& line : renderer_.CallsOf<ulmix::ui::testing::TextCall>()) {
    // The legend's descriptions, in the same font, are the left-aligned texts.
    if (line.Font != ctx_->Fonts().Font("score") || line.Text.empty() ||
        line.Alignment == ulmix::ui::HorizontalAlignment::Left) {
      continue;
    }
    EXPECT_EQ(line.Point.X, 512);
    EXPECT_EQ(line.Alignment, ulmix::ui::HorizontalAlignment::Center);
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
  const float x0 = 0.3f * 1024;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(kLegendTextures[i]);
    const geom::RectangleF32 row = rows[i]->Bounds();
    EXPECT_NEAR(row.Dy(), 51.2f, 1e-3);
    EXPECT_EQ(row.Dx(), 1024);
    ulmix::ui::Texture* icon = ctx_->Textures().ScaledByName(kLegendTextures[i], kIconScale);
    ASSERT_NE(icon, nullptr);
    ASSERT_EQ(icon->Height(), 46);
    EXPECT_EQ(icons[i].Texture, icon);
    EXPECT_EQ(icons[i].TopLeft, (geom::PointF32{x0 - 46, row.Min.Y}));
    EXPECT_EQ(icons[i].Options.Source, kIconFrame) << "a still picture: the first frame";
    const auto text = TextOf(descriptions[i]);
    EXPECT_EQ(text.Font, ctx_->Fonts().Font("score"));
    EXPECT_EQ(text.At, (geom::PointF32{x0 + 12, row.Min.Y + 0.5f * (46 - 16)}));
    EXPECT_EQ(text.Color, Palette().Text);
  }
}

TEST_F(InfoTest, AWiderWindowMovesTheLegendRightAndKeepsTheRowHeight) {
  renderer_.SetSize({2048, 768});
  Frame();
  const float x0 = 0.3f * 2048;
  const std::vector<DrawTexturePointCall> icons = renderer_.CallsOf<DrawTexturePointCall>();
  ASSERT_EQ(icons.size(), 5u);
  EXPECT_EQ(icons[0].TopLeft.X, x0 - 46);
  EXPECT_EQ(TextOf("Gives (back) a life.").At.X, x0 + 12);
  for (const auto& row : LegendRows()) EXPECT_NEAR(row->Bounds().Dy(), 51.2f, 1e-3);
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
    app_.ShowInfo(*ctx_);
    Type(c.Key);
    EXPECT_EQ(ScreenAs<MainMenu>() != nullptr, c.Leaves);
    EXPECT_EQ(ScreenAs<Info>() != nullptr, !c.Leaves);
  }
}

TEST(InfoLegendWithoutPicture, StillDrawsItsDescription) {
  ulmix::ui::testing::RecordingRenderer renderer;
  ulmix::ui::Style style = ulmix::ui::DefaultStyle();
  auto ctx = ulmix::ui::NewContext(renderer, style, std::make_shared<ulmix::ui::ControlBase>());
  ASSERT_TRUE(ctx->Fonts().CreateFontPath("score", "score.ttf", 24));
  InfoLegend row(nullptr, "Gives (back) a life.");
  row.Arrange(*ctx, geom::RectF32(0, 100, 1000, 151.2f), {0, 0}, nullptr);
  row.Render(*ctx);
  EXPECT_TRUE(renderer.CallsOf<DrawTexturePointCall>().empty());
  ASSERT_EQ(renderer.CallsOf<ulmix::ui::testing::TextCall>().size(), 1u);
}

}  // namespace
}  // namespace app
