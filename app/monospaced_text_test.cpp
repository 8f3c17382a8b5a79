// The built-in monospaced face ("score" and "debug" text) drawn through the SDL back end:
// text with runs that coding faces join into ligatures shows every character as written.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/resource_box.h"
#include "tests/support/working_folder.h"
#include "ulmix/sdlui/renderer.h"

namespace app {
namespace {

constexpr const char* kMonospacedFace = "fonts/FiraMono-Regular.ttf";
constexpr int kWidth = 320;
constexpr int kHeight = 48;
constexpr geom::PointF32 kOrigin{4, 4};

class MonospacedTextTest : public testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    auto made = ulmix::sdlui::Renderer::Create("text", kWidth, kHeight);
    ASSERT_TRUE(made) << made.error().Message;
    renderer_ = std::move(*made);
    renderer_->SetResourceProvider(*OpenResources());
    auto font = renderer_->CreateFontPath(kMonospacedFace, GetParam());
    ASSERT_TRUE(font) << font.error().Message;
    font_ = std::move(*font);
  }
  void TearDown() override {
    font_.reset();
    renderer_.reset();
  }

  // The brightness of every pixel after drawing the texts, white on black, each at its
  // offset from the origin.
  std::vector<int> Drawn(const std::vector<std::pair<std::string, float>>& texts) {
    renderer_->Clear(ulmix::Color{0, 0, 0, 255});
    for (const auto& [text, x] : texts) {
      renderer_->Text(*font_, {kOrigin.X + x, kOrigin.Y}, ulmix::Color{255, 255, 255, 255}, text);
    }
    std::vector<Uint32> raw(kWidth * kHeight);
    SDL_RenderReadPixels(renderer_->Native(), nullptr, SDL_PIXELFORMAT_ARGB8888, raw.data(),
                         kWidth * 4);
    std::vector<int> brightness;
    for (Uint32 p : raw) brightness.push_back(static_cast<int>((p >> 8) & 0xFF));
    return brightness;
  }

  // How far a character moves the next one on: its ink may reach a pixel beyond.
  float Advance(const std::string& character) {
    return font_->WidthOf(character + character) - font_->WidthOf(character);
  }

  // The game's built-in face, with no resources folder in the way.
  hexaloo_testing::ScopedWorkingFolder work_{"monospaced_test"};
  std::unique_ptr<ulmix::sdlui::Renderer> renderer_;
  std::unique_ptr<ulmix::ui::Font> font_;
};

TEST_P(MonospacedTextTest, DrawsOneGlyphPerCharacterEachOneCellWide) {
  const float cell = Advance("C");
  ASSERT_GT(cell, 0);
  for (const std::string text : {"C++", "https://www", "->", "==", "!=", "score", "debug"}) {
    SCOPED_TRACE(text);
    std::vector<std::pair<std::string, float>> characters;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const std::string character(1, text[i]);
      EXPECT_EQ(Advance(character), cell) << character;
      characters.emplace_back(character, cell * static_cast<float>(i));
    }
    const std::vector<int> whole = Drawn({{text, 0}});
    const std::vector<int> oneByOne = Drawn(characters);
    long ink = 0;
    long difference = 0;
    for (std::size_t p = 0; p < whole.size(); ++p) {
      ink += whole[p];
      difference += std::abs(whole[p] - oneByOne[p]);
    }
    ASSERT_GT(ink, 0);
    // Only where the edges of neighbouring glyphs overlap may the blending differ a little.
    EXPECT_LE(difference, ink / 100) << "the text is not drawn as its characters one by one";
  }
}

// The sizes the game draws it at: the debug display and the score line.
INSTANTIATE_TEST_SUITE_P(GameSizes, MonospacedTextTest, testing::Values(12, 24));

}  // namespace
}  // namespace app
