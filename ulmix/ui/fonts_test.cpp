#include "ulmix/ui/fonts.h"

#include <gtest/gtest.h>

#include <algorithm>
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
  const FakeFont* Fake(const std::string& name) {
    return dynamic_cast<const FakeFont*>(fonts_.Font(name));
  }

  RecordingRenderer renderer_;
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

  fonts_.AddFont("default", std::make_unique<FakeFont>("fonts/c.ttf", 12, 8, 16));
  EXPECT_EQ(renderer_.Destroyed().DestroyedFonts, (Names{"fonts/a.ttf", "fonts/b.ttf"}));
  EXPECT_EQ(Fake("default")->Name(), "fonts/c.ttf");
}

TEST_F(FontsTest, AFailingCreationKeepsTheRegisteredFont) {
  ASSERT_TRUE(fonts_.CreateFontPath("score", "fonts/good.ttf", 20));
  renderer_.FailFont("fonts/broken.ttf", "couldn't open fonts/broken.ttf");
  Result<ui::Font*> failed = fonts_.CreateFontPath("score", "fonts/broken.ttf", 20);
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error().Message, "couldn't open fonts/broken.ttf");
  EXPECT_EQ(Fake("score")->Name(), "fonts/good.ttf");
  EXPECT_TRUE(renderer_.Destroyed().DestroyedFonts.empty());

  EXPECT_FALSE(fonts_.CreateFontPath("small", "fonts/broken.ttf", 10));
  EXPECT_EQ(fonts_.Font("small"), nullptr);
}

TEST_F(FontsTest, DrawsThroughTheNamedFontOrNotAtAll) {
  ASSERT_TRUE(fonts_.CreateFontPath("default", "fonts/a.ttf", 12));
  const ulmix::Color white{255, 255, 255, 255};
  fonts_.Text("default", {1, 2}, white, "Play");
  fonts_.TextAlign("default", {3, 4}, white, "Quit", HorizontalAlignment::Center);
  fonts_.Text("missing", {1, 2}, white, "Play");
  fonts_.TextAlign("missing", {3, 4}, white, "Quit", HorizontalAlignment::Right);

  const ui::Font* font = fonts_.Font("default");
  EXPECT_EQ(renderer_.CallsOf<TextCall>(),
            (std::vector<TextCall>{{font, {1, 2}, white, "Play"},
                                   {font, {3, 4}, white, "Quit", HorizontalAlignment::Center}}));
  EXPECT_EQ(renderer_.Calls().size(), 2u);
}

TEST_F(FontsTest, TextTextureNeedsARegisteredFont) {
  auto missing = fonts_.TextTexture("debug", {255, 255, 255, 255}, "Label");
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().Message, "no font with name 'debug'");

  ASSERT_TRUE(fonts_.CreateFontPath("debug", "fonts/mono.ttf", 10));
  auto texture = fonts_.TextTexture("debug", {255, 255, 255, 255}, "Label");
  ASSERT_TRUE(texture) << texture.error().Message;
  EXPECT_EQ((*texture)->Width(), 5 * 8);
  EXPECT_EQ((*texture)->Height(), 16);
}

TEST_F(FontsTest, DestroyForgetsEveryFont) {
  ASSERT_TRUE(fonts_.CreateFontPath("default", "fonts/a.ttf", 12));
  ASSERT_TRUE(fonts_.CreateFontPath("title", "fonts/b.ttf", 40));
  fonts_.Destroy();
  EXPECT_EQ(fonts_.Font("default"), nullptr);
  EXPECT_EQ(fonts_.Font("title"), nullptr);
  Names destroyed = renderer_.Destroyed().DestroyedFonts;
  std::sort(destroyed.begin(), destroyed.end());
  EXPECT_EQ(destroyed, (Names{"fonts/a.ttf", "fonts/b.ttf"}));
  fonts_.Destroy();
  EXPECT_EQ(renderer_.Destroyed().DestroyedFonts.size(), 2u) << "nothing is destroyed twice";
}

TEST(FontsLifetimeTest, TheRegistryDestroysWhatItStillHolds) {
  RecordingRenderer renderer;
  {
    auto fonts = NewFonts(renderer);
    ASSERT_TRUE(fonts->CreateFontPath("default", "fonts/a.ttf", 12));
  }
  EXPECT_EQ(renderer.Destroyed().DestroyedFonts, Names{"fonts/a.ttf"});
}

}  // namespace
}  // namespace ulmix::ui
