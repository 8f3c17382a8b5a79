/*
 * Checks how a label measures, places, shortens and colours its text, using a renderer that
 * records text calls instead of drawing. Tests build a label, arrange and render it through one
 * helper, and compare the recorded calls with positions worked out by hand. The numbers rest on a
 * test font whose glyphs are 8 wide and 16 high, and on a style padding of 8 per side. The default
 * font is registered before each test, as a label without a font records no text at all.
 */
#include "ulmix/ui/label.h"

#include <gtest/gtest.h>

#include "ulmix/ui/context_fixture_test.h"

namespace ulmix::ui {
namespace {

using testing::TextCall;

class LabelTest : public ContextTest {
 protected:
  void SetUp() override { RegisterFont("default"); }

  std::vector<TextCall> RenderedText(Label& label, geom::RectangleF32 bounds) {
    // Earlier calls are dropped so that the result holds this render alone, and Arrange comes
    // first because Render places the text by the bounds.
    renderer_.ClearCalls();
    label.Arrange(*ctx_, bounds, {0, 0}, nullptr);
    label.Render(*ctx_);
    return renderer_.CallsOf<TextCall>();
  }

  const Font* DefaultFont() { return ctx_->Fonts().Font("default"); }
};

TEST_F(LabelTest, DesiredSizeIsTheTextInOneLinePlusPadding) {
  auto label = BuildLabel([](Label& l) {
    l.Text = "hello";
    l.TextPadding.Left = Length{2};
    l.TextPadding.Bottom = Length{4};
  });
  // 5 x 8 wide and 16 high; the absent sides take the style's 8.
  EXPECT_EQ(label->DesiredSize(*ctx_, {1, 1}), (geom::PointF32{2 + 40 + 8, 8 + 16 + 4}));

  label->Text = "";
  // The new text misses the cached key and is measured again: 0 + 2 + 8 wide, and still 8 + 16 + 4
  // high, because the height comes from the font and not from the text.
  EXPECT_EQ(label->DesiredSize(*ctx_, {1, 1}), (geom::PointF32{10, 28}));
}

TEST_F(LabelTest, MeasuresAgainOnceItsFontIsRegistered) {
  auto label = BuildLabel([](Label& l) {
    l.Text = "abc";
    l.Font.Name = "late";
  });
  // This (0, 0) must not be cached: font name and text stay the same below, so a stored key would
  // match and hide the new font.
  EXPECT_EQ(label->DesiredSize(*ctx_, {1, 1}), (geom::PointF32{0, 0}));
  EXPECT_TRUE(RenderedText(*label, geom::RectF32(0, 0, 100, 40)).empty());

  RegisterFont("late");
  EXPECT_EQ(label->DesiredSize(*ctx_, {1, 1}), (geom::PointF32{24 + 16, 16 + 16}));
}

TEST_F(LabelTest, PlacesTheTextByAlignmentInsideThePadding) {
  // The bounds run from 10 to 110 and from 20 to 60, so padding of 8 leaves 18 to 102 across, with
  // 60 in the middle, and a top of 28.
  struct Case {
    HorizontalAlignment Alignment;
    geom::PointF32 At;
  } cases[] = {
      {HorizontalAlignment::Left, {18, 28}},
      {HorizontalAlignment::Center, {60, 28}},
      {HorizontalAlignment::Right, {102, 28}},
  };
  for (const Case& c : cases) {
    auto label = BuildLabel([&](Label& l) {
      l.Text = "hi";
      l.TextAlignment = c.Alignment;
      l.Font.Color = ulmix::Color{9, 9, 9, 255};
    });
    EXPECT_EQ(RenderedText(*label, geom::RectF32(10, 20, 110, 60)),
              (std::vector{TextCall{DefaultFont(), c.At, {9, 9, 9, 255}, "hi", c.Alignment}}))
        << "alignment " << std::to_underlying(c.Alignment);
  }
}

TEST_F(LabelTest, DrawsTheDropShadowFirstOnePixelRightAndDown) {
  auto label = BuildLabel([](Label& l) {
    l.Text = "hi";
    l.DropShadow = ulmix::Color{1, 1, 1, 255};
  });
  // The label sets no font colour of its own, so the main text is expected in the palette's text
  // colour.
  const ulmix::Color text = style_.Palette.Text;
  EXPECT_EQ(
      RenderedText(*label, geom::RectF32(0, 0, 100, 40)),
      (std::vector{TextCall{DefaultFont(), {9, 9}, {1, 1, 1, 255}, "hi", HorizontalAlignment::Left},
                   TextCall{DefaultFont(), {8, 8}, text, "hi", HorizontalAlignment::Left}}));
}

TEST_F(LabelTest, EllipsisFitsTheWholeBoundsWidth) {
  auto label = BuildLabel([](Label& l) {
    l.Text = "abcdefghij";  // 80 wide
    l.TextOverflow = TextOverflow::Ellipsis;
  });
  // The padding is not taken off: 64 leaves 40 beside the 24 of "...".
  auto drawn = RenderedText(*label, geom::RectF32(0, 0, 64, 40));
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].Text, "abcde...");

  // The text is exactly as wide as the bounds, 80, and an exact fit is not shortened.
  drawn = RenderedText(*label, geom::RectF32(0, 0, 80, 40));
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].Text, "abcdefghij") << "fitted again when the width changes";

  // Eleven glyphs take 88, which is over 80; taking off 24 for the dots leaves 56, room for seven.
  label->Text = "abcdefghijk";
  drawn = RenderedText(*label, geom::RectF32(0, 0, 80, 40));
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].Text, "abcdefg...") << "fitted again when the text changes";

  // Without the ellipsis mode the cached shortened text is ignored and the full 88 is drawn past
  // the width of 64.
  label->TextOverflow = TextOverflow::None;
  drawn = RenderedText(*label, geom::RectF32(0, 0, 64, 40));
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].Text, "abcdefghijk");
}

TEST_F(LabelTest, DisabledTextUsesThePaletteColour) {
  auto label = BuildLabel([](Label& l) {
    l.Text = "off";
    // The label has its own colour so that the test shows the disabled colour winning over it.
    l.Font.Color = ulmix::Color{9, 9, 9, 255};
    l.Disable();
  });
  auto drawn = RenderedText(*label, geom::RectF32(0, 0, 100, 40));
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].Color, style_.Palette.TextOnDisabled);
}

}  // namespace
}  // namespace ulmix::ui
