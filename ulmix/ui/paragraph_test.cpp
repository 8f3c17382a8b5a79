/*
 * Checks how a paragraph splits, measures and draws its text, using the fixture's context and
 * recorded draw calls. The expected numbers rest on a padding of 8 on each side and a line height
 * of 16.
 */
#include "ulmix/ui/paragraph.h"

#include <gtest/gtest.h>

#include "ulmix/ui/context_fixture_test.h"

namespace ulmix::ui {
namespace {

using testing::TextCall;

class ParagraphTest : public ContextTest {
 protected:
  // Without a registered font SplitInLines returns no lines at all, and Render draws no text.
  void SetUp() override { RegisterFont("default"); }

  std::vector<std::string> SplitInLines(const std::string& text, float width) {
    // The temporary paragraph lives until the end of the full expression, and the lines are
    // returned by value, so they outlast it.
    return BuildParagraph([&](Paragraph& p) { p.Text = text; })->SplitInLines(*ctx_, width);
  }
};

TEST_F(ParagraphTest, SplitsAtLineBreaksAndWrapsAtSpaces) {
  struct Case {
    const char* Name;
    const char* Text;
    float Width;
    std::vector<std::string> Expected;
  } cases[] = {
      {"line breaks keep empty lines", "a\n\nb", 100, {"a", "", "b"}},
      {"empty text is one empty line", "", 100, {""}},
      {"trailing break", "a\n", 100, {"a", ""}},
      {"wraps before the last fitting space",
       "the quick brown fox",
       80,
       {"the quick", "brown fox"}},
      {"spaces at a wrap are dropped", "aaa   bbb", 30, {"aaa", "bbb"}},
      {"leading spaces stay in the first line", "  lead word", 200, {"  lead word"}},
      {"a long word is kept whole", "wonderful", 40, {"wonderful"}},
      {"a first word too wide keeps the rest with it",
       "a wonderful day",
       40,
       {"a", "wonderful day"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SplitInLines(c.Text, c.Width), c.Expected) << c.Name;
  }
}

TEST_F(ParagraphTest, DesiredSizeIsTheOfferedWidthAndTheHeightOfItsLines) {
  auto paragraph = BuildParagraph([](Paragraph& p) { p.Text = "the quick brown fox"; });
  // 96 minus the padding of 8 on both sides leaves 80: two lines of 16.
  EXPECT_EQ(paragraph->DesiredSize(*ctx_, {96, 0}), (geom::PointF32{96, 8 + 32 + 8}));
  // The cache is keyed by width: a wider offer gives one line.
  EXPECT_EQ(paragraph->DesiredSize(*ctx_, {300, 0}), (geom::PointF32{300, 8 + 16 + 8}));
  // Going back to the first width must wrap again: only the latest result is cached, and that one
  // now belongs to width 300.
  EXPECT_EQ(paragraph->DesiredSize(*ctx_, {96, 0}), (geom::PointF32{96, 48}));
}

TEST_F(ParagraphTest, DrawsOneLineBelowTheOtherAtTheArrangedWidth) {
  struct Case {
    HorizontalAlignment Alignment;
    // Bounds from 10 to 106 less the padding leave 18 to 98 for text: left starts at 18, the
    // center is 18 + 80 / 2 = 58, and right ends at 98.
    float X;
  } cases[] = {
      {HorizontalAlignment::Left, 18},
      {HorizontalAlignment::Center, 58},
      {HorizontalAlignment::Right, 98},
  };
  for (const Case& c : cases) {
    auto paragraph = BuildParagraph([&](Paragraph& p) {
      p.Text = "the quick brown fox";
      p.TextAlignment = c.Alignment;
    });
    // All cases share one renderer, so the calls of the previous alignment must go first.
    renderer_.ClearCalls();
    // Only 30 high: the second line is drawn past the bottom all the same.
    paragraph->Arrange(*ctx_, geom::RectF32(10, 20, 106, 50), {0, 0}, nullptr);
    paragraph->Render(*ctx_);
    const Font* font = ctx_->Fonts().Font("default");
    const ulmix::Color text = style_.Palette.Text;
    // The first line sits at 20 + 8 = 28 and the second one line height lower, at 44.
    EXPECT_EQ(renderer_.CallsOf<TextCall>(),
              (std::vector{TextCall{font, {c.X, 28}, text, "the quick", c.Alignment},
                           TextCall{font, {c.X, 44}, text, "brown fox", c.Alignment}}))
        << "alignment " << std::to_underlying(c.Alignment);
  }
}

TEST_F(ParagraphTest, WrapsAgainWhenTheArrangedWidthChanges) {
  auto paragraph = BuildParagraph([](Paragraph& p) { p.Text = "the quick brown fox"; });
  paragraph->Arrange(*ctx_, geom::RectF32(0, 0, 96, 100), {0, 0}, nullptr);
  paragraph->Render(*ctx_);
  EXPECT_EQ(renderer_.CallsOf<TextCall>().size(), 2u);

  renderer_.ClearCalls();
  // Text and font stay the same, so only the new width can trigger the wrap. It leaves 400 - 16 =
  // 384, enough for one line.
  paragraph->Arrange(*ctx_, geom::RectF32(0, 0, 400, 100), {0, 0}, nullptr);
  paragraph->Render(*ctx_);
  EXPECT_EQ(renderer_.CallsOf<TextCall>().size(), 1u);
}

}  // namespace
}  // namespace ulmix::ui
