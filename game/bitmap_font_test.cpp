/*
 * Checks the glyph atlas against a renderer that records its calls, with fixed character sizes so
 * that each expected rectangle can be worked out by hand. The fixture makes one font, Digits()
 * builds an atlas of the ten digits from it, and the tests then read back atlas rectangles,
 * measured boxes or recorded calls. The recorder gathers calls for a whole test, so a test that
 * draws in rounds has to clear it between them.
 */
#include "game/bitmap_font.h"

#include <gtest/gtest.h>

#include "ulmix/ui/testing/recording_renderer.h"

namespace game {
namespace {

using ulmix::ui::testing::DrawTexturePointCall;
using ulmix::ui::testing::TextTextureCall;

// The recording renderer's fonts make every character 8 pixels wide and 16 high.
class BitmapFontTest : public testing::Test {
 protected:
  BitmapFontTest() : font_(*renderer_.CreateFontPath("fonts/small.ttf", 16)) {}

  // The result is dereferenced without a check, so this suits only tests in which creation
  // succeeds. The move is required: the font holds its texture in a unique_ptr and cannot be
  // copied.
  BitmapFont Digits() { return std::move(*BitmapFont::Create(renderer_, *font_, U"0123456789")); }

  // Declared before font_, because the constructor makes the font from the renderer and members
  // are initialised in declaration order.
  ulmix::ui::testing::RecordingRenderer renderer_;
  std::unique_ptr<ulmix::ui::Font> font_;
};

TEST_F(BitmapFontTest, RendersTheCharactersOnceInWhite) {
  BitmapFont small = Digits();
  auto calls = renderer_.CallsOf<TextTextureCall>();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].Text, "0123456789");
  EXPECT_EQ(calls[0].Color, (ulmix::Color{255, 255, 255, 255}));
  EXPECT_EQ(small.Height(), font_->Height());
  EXPECT_EQ(*small.Rune(U'3'), geom::RectF32(24, 0, 32, 16));
}

TEST_F(BitmapFontTest, EachCharacterStartsWhereTheRenderedLineHasIt) {
  renderer_.SetGlyphMetrics(8, 16, 1);  // neighbours pull one pixel together
  auto kerned = renderer_.CreateFontPath("fonts/small.ttf", 16);
  BitmapFont small = std::move(*BitmapFont::Create(renderer_, **kerned, U"0123456789"));
  EXPECT_EQ(*small.Rune(U'0'), geom::RectF32(0, 0, 8, 16));
  // Three characters of 8 pixels with two pulls of 1 between them: 24 - 2 = 22.
  EXPECT_EQ(*small.Rune(U'3'), geom::RectF32(22, 0, 30, 16));  // where "012" ends
  // Drawn text adds up whole character widths, 8 + 8, without the pull between neighbours.
  EXPECT_EQ(small.WidthOf("33"), 16);
}

TEST_F(BitmapFontTest, MeasuresOnlyTheCharactersItHas) {
  BitmapFont small = Digits();
  EXPECT_EQ(small.WidthOf("0"), font_->WidthOf("0"));
  EXPECT_EQ(small.WidthOf("2021"), 4 * font_->WidthOf("0"));
  EXPECT_EQ(small.Measure(""), geom::RectangleF32{});
  // Text with no known character gives an empty box, without even the line height.
  EXPECT_EQ(small.Measure("ab"), geom::RectangleF32{});
  // The skipped "x" takes up no room, so the "5" still starts at 0.
  EXPECT_EQ(small.Measure("x5"), geom::RectF32(0, 0, 8, 16));
}

TEST_F(BitmapFontTest, AlignsAndTintsTheGlyphs) {
  BitmapFont small = Digits();
  const ulmix::Color black{0, 0, 0, 255};
  struct Case {
    ulmix::ui::HorizontalAlignment Alignment;
    float FirstX;
  };
  // The "?" is skipped, which leaves two glyphs and a width of 16: centred text starts at 100 - 16
  // / 2 = 92, right-aligned text at 100 - 16 = 84.
  const Case cases[] = {
      {ulmix::ui::HorizontalAlignment::Left, 100},
      {ulmix::ui::HorizontalAlignment::Center, 92},
      {ulmix::ui::HorizontalAlignment::Right, 84},  // the "2" ends at 100
  };
  for (const Case& c : cases) {
    // Without this the draws of the earlier alignments would be counted too, and the size check
    // would fail from the second case on.
    renderer_.ClearCalls();
    small.TextAlign(renderer_, geom::PointF32{100, 7}, black, "4?2", c.Alignment);
    auto calls = renderer_.CallsOf<DrawTexturePointCall>();
    ASSERT_EQ(calls.size(), 2u) << std::to_underlying(c.Alignment);
    EXPECT_EQ(calls[0].TopLeft, (geom::PointF32{c.FirstX, 7}));
    EXPECT_EQ(calls[1].TopLeft, (geom::PointF32{c.FirstX + 8, 7}));
    EXPECT_EQ(calls[0].Options.Source, *small.Rune(U'4'));
    EXPECT_EQ(calls[1].Options.Source, *small.Rune(U'2'));
    EXPECT_EQ(calls[0].Options.Tint, black);
  }
}

TEST_F(BitmapFontTest, ARepeatedCharacterKeepsItsLastPlace) {
  auto made = BitmapFont::Create(renderer_, *font_, U"0120");
  ASSERT_TRUE(made.has_value());
  // "0" stands at index 0 and again at index 3; the later one wins, at 3 * 8 = 24.
  EXPECT_EQ(*made->Rune(U'0'), geom::RectF32(24, 0, 32, 16));
}

TEST_F(BitmapFontTest, FailsWithTheRenderersError) {
  renderer_.FailTextures("no textures today");
  auto made = BitmapFont::Create(renderer_, *font_, U"0123456789");
  ASSERT_FALSE(made.has_value());
  EXPECT_EQ(made.error().Message, "no textures today");
}

TEST_F(BitmapFontTest, TheAtlasIsReleasedOnceWithTheFontThatHoldsIt) {
  {
    BitmapFont small = Digits();
    BitmapFont moved = std::move(small);
    // Two objects end at the closing brace, but the move left the texture with only one of them,
    // hence the single release expected below.
    EXPECT_TRUE(renderer_.Destroyed().DestroyedTextures.empty());
  }
  EXPECT_EQ(renderer_.Destroyed().DestroyedTextures.size(), 1u);
}

}  // namespace
}  // namespace game
