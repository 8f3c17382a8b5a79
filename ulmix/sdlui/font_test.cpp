#include "ulmix/sdlui/font.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ulmix/sdlui/sdl_fixture.h"
#include "ulmix/ui/resources.h"

namespace ulmix::sdlui {
namespace {

class FontTest : public SdlFixture {
 protected:
  std::unique_ptr<ui::Font> Open(const std::string& path, int points) {
    renderer_->SetResourceProvider(std::make_unique<ui::OSResources>());
    auto made = renderer_->CreateFontPath(path, points);
    EXPECT_TRUE(made) << made.error().Message;
    return made ? std::move(*made) : nullptr;
  }
};

const std::string kTexts[] = {"Hexaloo", "Score: 125  \xe2\x99\xa5 3"};

// A fuzzer's damaged font whose one glyph is some 65000 pixels wide at 48 points: SDL_ttf
// measured its first text 32768 pixels wide and the same text 1246 pixels wide ever after.
// The font is refused when it opens; each of its texts measures as nothing, also the
// first, and none is drawn.
TEST_F(FontTest, AFontWithAGlyphWiderThanAnyTextMeasuresNothingTheFirstTimeAsLater) {
  struct Case {
    int Points;
    const char* Refusal;
  };
  const Case cases[] = {
      {48, "its glyph 0 is 65714 pixels wide at 48 points, wider than any text may be (16384)"},
      {12, "its glyph 0 is 16428 pixels wide at 12 points, wider than any text may be (16384)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Points);
    auto font = Open(HEXALOO_WIDE_GLYPH_FONT, c.Points);
    ASSERT_TRUE(font);
    for (const std::string& text : kTexts) {
      const geom::RectangleF32 first = font->Measure(text);
      EXPECT_EQ(first, geom::RectangleF32{}) << text;
      EXPECT_EQ(font->WidthOf(text), first.Dx()) << text;
      EXPECT_EQ(font->Measure(text), first) << text;
      auto texture = renderer_->TextTexture(*font, Color{255, 255, 255, 255}, text);
      ASSERT_FALSE(texture) << text;
      EXPECT_EQ(texture.error().Message, c.Refusal);
    }
    EXPECT_EQ(font->Refusal(), c.Refusal);
  }
}

// The game's fonts at the game's sizes, and one whose glyphs are thousands of pixels wide
// (no text of it fits a texture, but each glyph does), measure exactly as SDL_ttf does.
TEST_F(FontTest, FontsWhoseGlyphsFitAreMeasuredAsSdlTtfMeasuresThem) {
  struct Case {
    const char* Path;
    int Points;
  };
  const Case cases[] = {
      {HEXALOO_GAME_FONTS "/FiraMono-Regular.ttf", 12},
      {HEXALOO_GAME_FONTS "/FiraMono-Regular.ttf", 24},
      {HEXALOO_GAME_FONTS "/vorlenesk.ttf", 48},
      {HEXALOO_GAME_FONTS "/vorlenesk.ttf", 16},
      {HEXALOO_GAME_FONTS "/vorlen.ttf", 80},
      {HEXALOO_OVERSIZED_FONT, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Path) + " at " + std::to_string(c.Points));
    auto font = Open(c.Path, c.Points);
    ASSERT_TRUE(font);
    EXPECT_EQ(font->Refusal(), std::nullopt);
    FontPtr alone(TTF_OpenFont(c.Path, c.Points));
    ASSERT_TRUE(alone) << TTF_GetError();
    for (const std::string& text : kTexts) {
      int w = 0, h = 0;
      ASSERT_EQ(TTF_SizeUTF8(alone.get(), text.c_str(), &w, &h), 0);
      EXPECT_EQ(font->Measure(text), geom::RectF32(0, 0, float(w), float(h))) << text;
    }
  }
}

}  // namespace
}  // namespace ulmix::sdlui
