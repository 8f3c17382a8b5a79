/*
 * Checks the font registry against a renderer that records its calls and the fonts destroyed.
 * Fonts opened through it are fakes that report the path and size they were made with, so a test
 * can tell which resource stands behind a name. The tests cover registering, replacing, scaling,
 * drawing and releasing, including what stays registered when an opening fails.
 */
#include "ulmix/ui/fonts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "ulmix/ui/testing/recording_renderer.h"

namespace ulmix::ui {
namespace {

using testing::FakeFont;
using testing::RecordingRenderer;
using testing::TextCall;
using Names = std::vector<std::string>;

class FontsTest : public ::testing::Test {
 protected:
  // Null for an unknown name as well, since a dynamic_cast of a null pointer gives null.
  const FakeFont* Fake(const std::string& name) {
    return dynamic_cast<const FakeFont*>(fonts_.Font(name));
  }

  RecordingRenderer renderer_;
  // Declared after the renderer it refers to, so it is built later and destroyed earlier.
  Fonts fonts_{renderer_};
};

TEST_F(FontsTest, CreatesAndFindsFontsByName) {
  Result<ui::Font*> created = fonts_.CreateFontPath("title", "fonts/Title.ttf", 40);
  ASSERT_TRUE(created) << created.error().Message;
  EXPECT_EQ(*created, fonts_.Font("title"));
  ASSERT_NE(Fake("title"), nullptr);
  EXPECT_EQ(Fake("title")->Name(), "fonts/Title.ttf");
  EXPECT_EQ(Fake("title")->Size(), 40);
  EXPECT_EQ(fonts_.Font("Title"), nullptr) << "names are exact";
}

TEST_F(FontsTest, ReplacingANameDestroysTheOldFont) {
  ASSERT_TRUE(fonts_.CreateFontPath("default", "fonts/a.ttf", 12));
  ASSERT_TRUE(fonts_.CreateFontPath("default", "fonts/b.ttf", 12));
  EXPECT_EQ(renderer_.Destroyed().DestroyedFonts, Names{"fonts/a.ttf"});
  EXPECT_EQ(Fake("default")->Name(), "fonts/b.ttf");

  // This font comes from outside the renderer, yet it replaces the one under its name just the
  // same: b.ttf joins a.ttf in the destroyed list.
  fonts_.AddFont("default", std::make_unique<FakeFont>("fonts/c.ttf", 12, 8, 16));
  EXPECT_EQ(renderer_.Destroyed().DestroyedFonts, (Names{"fonts/a.ttf", "fonts/b.ttf"}));
  EXPECT_EQ(Fake("default")->Name(), "fonts/c.ttf");
}

TEST_F(FontsTest, AFailingCreationKeepsTheRegisteredFont) {
  ASSERT_TRUE(fonts_.CreateFontPath("score", "fonts/good.ttf", 20));
  // From here on the renderer refuses this path with the given message, which the registry has to
  // pass on unchanged.
  renderer_.FailFont("fonts/broken.ttf", "couldn't open fonts/broken.ttf");
  Result<ui::Font*> failed = fonts_.CreateFontPath("score", "fonts/broken.ttf", 20);
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error().Message, "couldn't open fonts/broken.ttf");
  EXPECT_EQ(Fake("score")->Name(), "fonts/good.ttf");
  EXPECT_TRUE(renderer_.Destroyed().DestroyedFonts.empty());

  // A failure under a new name must not leave an empty entry behind.
  EXPECT_FALSE(fonts_.CreateFontPath("small", "fonts/broken.ttf", 10));
  EXPECT_EQ(fonts_.Font("small"), nullptr);
}

TEST_F(FontsTest, AScaledFontIsTheSameResourceAtTheScaledSizeOpenedOnce) {
  renderer_.SetGlyphMetrics(10, 20);
  ASSERT_TRUE(fonts_.CreateFontPath("score", "fonts/mono.ttf", 24));
  fonts_.AddFont("added", std::make_unique<FakeFont>("fonts/added.ttf", 12, 8, 16));
  // Each row gives a font, a scale, and the name and size expected. 24 x 0.375 is 9, and 24 x
  // 0.001 rounds to 0 and is raised to 1. Zero, negative, NaN and infinite scales give the font
  // itself, as does any scale for a font added without a source.
  const struct {
    const char* Name;
    float Scale;
    const char* Scaled;
    int Size;
  } cases[] = {
      {"score", 1, "score", 24},
      // 24.48 and 23.52 round to the font's own size.
      {"score", 1.02f, "score", 24},
      {"score", 0.98f, "score", 24},
      {"score", 1.5f, "score@36", 36},
      {"score", 0.375f, "score@9", 9},
      {"score", 0.001f, "score@1", 1},
      {"score", 0, "score", 24},
      {"score", -2, "score", 24},
      {"score", std::numeric_limits<float>::quiet_NaN(), "score", 24},
      {"score", std::numeric_limits<float>::infinity(), "score", 24},
      {"added", 2, "added", 12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Name) + " x " + std::to_string(c.Scale));
    EXPECT_EQ(fonts_.ScaledName(c.Name, c.Scale), c.Scaled);
    // Scaled works out the name again, so for a resized font this second request must find the
    // copy that the line above opened.
    const auto* scaled = dynamic_cast<const FakeFont*>(fonts_.Scaled(c.Name, c.Scale));
    ASSERT_NE(scaled, nullptr);
    EXPECT_EQ(scaled->Size(), c.Size);
  }
  EXPECT_EQ(Fake("score@36")->Name(), "fonts/mono.ttf");
  // The height of 20 set above, times 36 / 24.
  EXPECT_FLOAT_EQ(Fake("score@36")->Height(), 30);
  // Asked for again, the copy is the one opened first.
  const ui::Font* copy = fonts_.Font("score@36");
  EXPECT_EQ(fonts_.Scaled("score", 1.5f), copy);
  EXPECT_EQ(fonts_.Scaled("missing", 2), nullptr);
  EXPECT_EQ(fonts_.ScaledName("missing", 2), "missing");
  // Had a repeated request opened a copy anew, the earlier one would have been destroyed and
  // listed here.
  EXPECT_TRUE(renderer_.Destroyed().DestroyedFonts.empty());
}

TEST_F(FontsTest, AFontRegisteredAnewUnderItsNameGetsCopiesOfItsOwn) {
  ASSERT_TRUE(fonts_.CreateFontPath("title", "fonts/a.ttf", 40));
  // Opens "title@80" from a.ttf. Registering "title" again leaves that copy in place, so the next
  // request finds the right name and size but the wrong path, and has to replace it.
  ASSERT_NE(fonts_.Scaled("title", 2), nullptr);
  ASSERT_TRUE(fonts_.CreateFontPath("title", "fonts/b.ttf", 40));
  const auto* scaled = dynamic_cast<const FakeFont*>(fonts_.Scaled("title", 2));
  ASSERT_NE(scaled, nullptr);
  EXPECT_EQ(scaled->Name(), "fonts/b.ttf");
  EXPECT_EQ(scaled->Size(), 80);
}

TEST_F(FontsTest, AScaledFontThatCannotBeOpenedIsTheFontItself) {
  ASSERT_TRUE(fonts_.CreateFontPath("default", "fonts/gone.ttf", 48));
  // Set after the font itself was opened, so that opening the copy is what fails. Half of 48 is
  // 24, a different size, so an opening is really tried.
  renderer_.FailFont("fonts/gone.ttf", "couldn't open fonts/gone.ttf");
  EXPECT_EQ(fonts_.ScaledName("default", 0.5f), "default");
  EXPECT_EQ(fonts_.Scaled("default", 0.5f), fonts_.Font("default"));
}

TEST_F(FontsTest, DrawsThroughTheNamedFontOrNotAtAll) {
  ASSERT_TRUE(fonts_.CreateFontPath("default", "fonts/a.ttf", 12));
  const ulmix::Color white{255, 255, 255, 255};
  fonts_.Text("default", {1, 2}, white, "Play");
  fonts_.TextAlign("default", {3, 4}, white, "Quit", HorizontalAlignment::Center);
  // Drawing with an unknown name is silently skipped; the total of two calls at the end shows that
  // nothing reached the renderer.
  fonts_.Text("missing", {1, 2}, white, "Play");
  fonts_.TextAlign("missing", {3, 4}, white, "Quit", HorizontalAlignment::Right);

  const ui::Font* font = fonts_.Font("default");
  EXPECT_EQ(renderer_.CallsOf<TextCall>(),
            (std::vector<TextCall>{{font, {1, 2}, white, "Play"},
                                   {font, {3, 4}, white, "Quit", HorizontalAlignment::Center}}));
  EXPECT_EQ(renderer_.Calls().size(), 2u);
}

TEST_F(FontsTest, TextTextureNeedsARegisteredFont) {
  // Unlike drawing, asking for a texture has a result to return, so an unknown name is reported as
  // an error that quotes it.
  auto missing = fonts_.TextTexture("debug", {255, 255, 255, 255}, "Label");
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().Message, "no font with name 'debug'");

  ASSERT_TRUE(fonts_.CreateFontPath("debug", "fonts/mono.ttf", 10));
  auto texture = fonts_.TextTexture("debug", {255, 255, 255, 255}, "Label");
  ASSERT_TRUE(texture) << texture.error().Message;
  // Five glyphs of 8 pixels each, one line of 16 high.
  EXPECT_EQ((*texture)->Width(), 5 * 8);
  EXPECT_EQ((*texture)->Height(), 16);
}

TEST_F(FontsTest, ClearForgetsEveryFont) {
  ASSERT_TRUE(fonts_.CreateFontPath("default", "fonts/a.ttf", 12));
  ASSERT_TRUE(fonts_.CreateFontPath("title", "fonts/b.ttf", 40));
  fonts_.Clear();
  EXPECT_EQ(fonts_.Font("default"), nullptr);
  EXPECT_EQ(fonts_.Font("title"), nullptr);
  Names destroyed = renderer_.Destroyed().DestroyedFonts;
  // Sorted because the test does not depend on the order in which Clear releases the fonts.
  std::sort(destroyed.begin(), destroyed.end());
  EXPECT_EQ(destroyed, (Names{"fonts/a.ttf", "fonts/b.ttf"}));
  fonts_.Clear();
  EXPECT_EQ(renderer_.Destroyed().DestroyedFonts.size(), 2u) << "nothing is released twice";
}

// Works without the fixture because the registry has to end before the renderer, whose list of
// destroyed fonts is read afterwards.
TEST(FontsLifetimeTest, TheRegistryDestroysWhatItStillHolds) {
  RecordingRenderer renderer;
  {
    auto fonts = std::make_unique<Fonts>(renderer);
    ASSERT_TRUE(fonts->CreateFontPath("default", "fonts/a.ttf", 12));
  }
  EXPECT_EQ(renderer.Destroyed().DestroyedFonts, Names{"fonts/a.ttf"});
}

}  // namespace
}  // namespace ulmix::ui
