// The credits drawn for real on SDL's software renderer with the game's own fonts, at many
// scroll positions and with a link lit, compared byte for byte with the same lines' text
// blended straight over the cleared window.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "app/app_context.h"
#include "app/credit_lines.h"
#include "app/credits.h"
#include "app/palette.h"
#include "app/pixels_fixture_test.h"
#include "ulmix/clock.h"
#include "ulmix/ui/fonts.h"
#include "ulmix/ui/loop_context.h"
#include "ulmix/ui/style.h"

namespace app {
namespace {

using namespace std::chrono_literals;
// A line of the credits as the window shows it.
struct ShownLine {
  int Index;
  std::string_view Line;
  float Top, Height;
  ulmix::ui::Font* Font;
};

// The game's credits on its window, on a clock the test moves.
class CreditsPixelsTest : public GameOnSdlTest {
 protected:
  void SetUp() override {
    GameOnSdlTest::SetUp();
    if (HasFatalFailure()) return;
    credits_ = std::make_shared<Credits>(*game_->AppContext(), clock_);
    game_->Content = credits_;
    Arrange();
  }

  void TearDown() override {
    credits_.reset();
    GameOnSdlTest::TearDown();
  }

  void Arrange() {
    credits_->Arrange(*ctx_, geom::RectF32(0, 0, kWindowWidth, kWindowHeight), {0, 0}, nullptr);
  }

  // The credits' frame as the application draws it: the window cleared, then the screen.
  FramePixels Frame() {
    renderer_->Clear(style_.Palette.Background);
    Arrange();
    credits_->Render(*ctx_);
    return Pixels();
  }

  // The lines at the screen's scroll position, laid out one below the other from
  // (1 - offset) window heights down, each as high as its font.
  std::vector<ShownLine> ShownLines() {
    std::vector<ShownLine> shown;
    float top = (1 - credits_->ScrollOffset()) * kWindowHeight;
    const std::span<const std::string_view> lines = CreditLines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
      ulmix::ui::Font* font =
          ctx_->Fonts().Font(std::string(CreditLineFont(KindOfCreditLine(lines[i]))));
      if (font == nullptr) continue;
      const float height = font->Height();
      if (top + height > 0 && top < kWindowHeight) {
        shown.push_back({static_cast<int>(i), lines[i], top, height, font});
      }
      top += height;
    }
    return shown;
  }

  // The same frame with every line's text blended over the cleared window, the link at
  // `lit` in the lit colour.
  FramePixels Reference(int lit) {
    renderer_->Clear(style_.Palette.Background);
    for (const ShownLine& shown : ShownLines()) {
      const std::string text(CreditLineText(shown.Line));
      if (text.empty()) continue;
      auto texture = renderer_->TextTexture(
          *shown.Font, shown.Index == lit ? style_.Palette.Secondary : style_.Palette.Text, text);
      if (!texture) continue;
      renderer_->DrawTexturePoint(**texture,
                                  {0.5f * (kWindowWidth - shown.Font->WidthOf(text)), shown.Top});
    }
    return Pixels();
  }

  // Moves the clock on to `at` since the screen opened and lets the screen see it.
  void ScrollTo(std::chrono::milliseconds at) {
    clock_.Advance(at - elapsed_);
    elapsed_ = at;
    ctx_->Handle(ulmix::ui::RefreshEvent(0));
  }

  ulmix::ManualClock clock_;
  std::chrono::milliseconds elapsed_{0};
  std::shared_ptr<Credits> credits_;
};

TEST_F(CreditsPixelsTest, LinesCopiedOntoTheBackgroundGiveTheTextBlendedOverIt) {
  float allLines = 0;
  for (std::string_view line : CreditLines()) {
    allLines += ctx_->Fonts().Font(std::string(CreditLineFont(KindOfCreditLine(line))))->Height();
  }
  // The milliseconds at which the last line leaves the top edge.
  const auto end =
      std::chrono::milliseconds(static_cast<long>(20000 * (1 + allLines / kWindowHeight)));
  std::vector<std::chrono::milliseconds> times{1s, 5s, 5017ms, 10s, 20s, 25s, 25016ms, 33333ms};
  for (auto before : {5000ms, 2000ms, 1017ms, 500ms, 100ms}) times.push_back(end - before);

  int cutAtTop = 0, cutAtBottom = 0;
  for (auto at : times) {
    SCOPED_TRACE(std::to_string(at.count()) + " ms");
    ScrollTo(at);
    const std::vector<ShownLine> shown = ShownLines();
    for (const ShownLine& s : shown) {
      cutAtTop += s.Top < 0 ? 1 : 0;
      cutAtBottom += s.Top + s.Height > kWindowHeight ? 1 : 0;
    }
    EXPECT_EQ(Difference(Frame(), Reference(-1), kWindowWidth), "");
    EXPECT_EQ(Difference(Frame(), Reference(-1), kWindowWidth), "")
        << "again from the same textures";
  }
  EXPECT_GT(cutAtTop, 0) << "no line was cut by the top edge";
  EXPECT_GT(cutAtBottom, 0) << "no line was cut by the bottom edge";
}

TEST_F(CreditsPixelsTest, ALitLinkIsCopiedOntoTheBackgroundInItsLitColour) {
  ScrollTo(25s);
  int link = -1;
  float middle = 0;
  for (const ShownLine& s : ShownLines()) {
    if (KindOfCreditLine(s.Line) == CreditLineKind::Link && s.Top > 0) {
      link = s.Index;
      middle = s.Top + s.Height / 2;
      break;
    }
  }
  ASSERT_NE(link, -1) << "no link on screen";
  // Lit, unlit again, and lit once more: each variant keeps its own textures.
  for (float y : {middle, 1.0f, middle}) {
    SCOPED_TRACE("the mouse at " + std::to_string(y));
    ctx_->Handle(ulmix::ui::MouseMoveEvent(0, 10, y));
    const int lit = y == middle ? link : -1;
    ASSERT_EQ(credits_->Hovering(), lit);
    EXPECT_EQ(Difference(Frame(), Reference(lit), kWindowWidth), "");
  }
}

// A new background makes the lines anew on it; one that lets through what is under it
// keeps the text blended over the window.
TEST_F(CreditsPixelsTest, ANewBackgroundGivesLinesOnThatBackground) {
  ScrollTo(25s);
  Frame();
  for (const ulmix::Color background :
       {ulmix::ColorConstant("#102030"), ulmix::ColorConstant("#10203080"),
        ulmix::ColorConstant("#494949")}) {
    SCOPED_TRACE(testing::PrintToString(background));
    style_.Palette.Background = background;
    EXPECT_EQ(Difference(Frame(), Reference(-1), kWindowWidth), "");
  }
}

}  // namespace
}  // namespace app
