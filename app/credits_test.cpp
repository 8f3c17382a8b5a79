/*
 * Moves a hand-driven clock forward and checks what the credits screen draws, which line it finds
 * under the mouse and when it goes quiet. A wait advances the clock, sends a refresh so that the
 * screen reads the new time, then draws a frame; the checks read the texts recorded from that
 * frame. Input sent after a wait acts on the screen at once, but a changed colour shows only after
 * another frame. Positions follow from one rule: the first line's top is (1 - offset) window
 * heights down, and the offset grows by 1 in 20 seconds.
 */
#include "app/credits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/main_menu.h"
#include "app/screen_fixture_test.h"
#include "ulmix/clock.h"
#include "ulmix/ui/fonts.h"

namespace app {
namespace {

using namespace std::chrono_literals;

// Serves both as the text looked up on screen and as the address expected when the line is
// pressed.
constexpr const char* kFirstLink = "https://json.nlohmann.me/";

// Fresh credits in a 1024 x 768 window on a clock moved by hand; headings are 40 pixels
// high, emphasised lines 24 and the others 16. Links are recorded instead of opened.
class CreditsTest : public ScreenTest {
 protected:
  // OpenLink is replaced before the screen is shown, so no press in a test can reach the real
  // opener.
  void SetUp() override {
    RegisterFonts();
    screen_ = std::make_shared<Credits>(app_, clock_);
    screen_->OpenLink = [this](const std::string& address) { opened_.push_back(address); };
    Show(screen_);
    Frame();
  }

  // Lets time pass and the screen see it, through a refresh as the main loop sends them.
  void Wait(std::chrono::nanoseconds d) {
    // The clock must move before the refresh is sent, or the screen would scroll by the time of
    // the previous wait.
    clock_.Advance(d);
    Send(ulmix::ui::RefreshEvent(0));
    Frame();
  }

  // The texts in the order they were drawn, so the front one is the topmost line in view.
  std::vector<std::string> DrawnLines() {
    std::vector<std::string> lines;
    for (const auto& text : Texts()) lines.push_back(text.Text);
    return lines;
  }

  // Declared before screen_, so it is destroyed after that pointer has let go of the credits that
  // are timed by it.
  ulmix::ManualClock clock_;
  std::shared_ptr<Credits> screen_;
  std::vector<std::string> opened_;
};

TEST_F(CreditsTest, StartBelowTheWindowAndRiseOneWindowHeightEveryTwentySeconds) {
  // At offset 0 the first line's top is at 768, just past the bottom edge, so nothing is drawn.
  EXPECT_TRUE(Texts().empty());

  Wait(10s);
  EXPECT_EQ(screen_->ScrollOffset(), 0.5f);
  // Offset 0.5 puts the top at 0.5 * 768 = 384. The heading's 7 letters of 20 pixels make 140, so
  // centring starts it at x = 442.
  const auto heading = TextOf("HEXALOO");
  EXPECT_EQ(heading.Font, ctx_->Fonts().Font("title"));
  EXPECT_EQ(heading.At, (geom::PointF32{0.5f * (1024 - 7 * 20), 384}));
  EXPECT_EQ(heading.Color, Palette().Text);
  // Below the heading: a blank line, then the author in the "score" font.
  const auto author = TextOf("made by the Hexaloo team");
  EXPECT_EQ(author.Font, ctx_->Fonts().Font("score"));
  EXPECT_EQ(author.At, (geom::PointF32{0.5f * (1024 - 24 * 8), 384 + 40 + 16}));
  EXPECT_EQ(TextOf("Developed using").Font, ctx_->Fonts().Font("default"));
  EXPECT_EQ(DrawnLines().front(), "HEXALOO");

  Wait(10s);
  EXPECT_EQ(screen_->ScrollOffset(), 1);
  EXPECT_EQ(TextOf("HEXALOO").At.Y, 0);
}

// The fraction of a millisecond is dropped at each refresh and not carried over: 0.999 counts as 0
// and 20001.999 as 20001. Cutting the sum, 20002.998, only once would give 20002 instead.
TEST_F(CreditsTest, ScrollCountsWholeMillisecondsOnly) {
  Wait(999us);
  EXPECT_EQ(screen_->ScrollOffset(), 0);
  Wait(20001999us);
  EXPECT_EQ(screen_->ScrollOffset(), 20001.0f / 20000);
}

// 60 seconds are three window heights, enough for all lines to pass. The second wait shows that
// the credits do not start over.
TEST_F(CreditsTest, AfterTheLastLineTheWindowStaysEmpty) {
  Wait(60s);
  EXPECT_TRUE(DrawnLines().empty());
  Wait(60s);
  EXPECT_TRUE(DrawnLines().empty());
}

TEST_F(CreditsTest, ALinkLineLightsUpWithTheHandCursorWhileTheMouseIsAtItsHeight) {
  Wait(10s);
  const float top = TextOf(kFirstLink).At.Y;

  MouseTo(3, top + 15);
  EXPECT_EQ(screen_->Hovering(), 17);
  EXPECT_EQ(renderer_.Cursor(), ulmix::ui::MouseCursor::Pointer);
  Frame();
  EXPECT_EQ(TextOf(kFirstLink).Color, Palette().Secondary);
  EXPECT_EQ(TextOf("SDL2, Simple DirectMedia Layer").Color, Palette().Text);

  MouseTo(3, top + 16);
  EXPECT_EQ(screen_->Hovering(), -1);
  EXPECT_EQ(renderer_.Cursor(), ulmix::ui::MouseCursor::Default);
  Frame();
  EXPECT_EQ(TextOf(kFirstLink).Color, Palette().Text);

  MouseTo(1000, top);
  EXPECT_EQ(screen_->Hovering(), 17) << "only the height counts";
  // One second scrolls 768 / 20 = 38.4 pixels, more than the line's height. The first wait still
  // finds the line at its old place; the second, with no time passing, finds what is there now.
  Wait(1s);
  Wait(0s);  // an event finds the hovered line before it scrolls
  EXPECT_NE(screen_->Hovering(), 17) << "the line has scrolled away under the mouse";
  EXPECT_EQ(TextOf(kFirstLink).Color, Palette().Text);
}

TEST_F(CreditsTest, APressOfAnyButtonOnAHoveredLinkOpensItOnce) {
  Wait(10s);
  const float link = TextOf(kFirstLink).At.Y + 2;
  const float plain = TextOf("SDL2, Simple DirectMedia Layer").At.Y + 2;
  for (auto button : {ulmix::ui::MouseButton::Left, ulmix::ui::MouseButton::Right,
                      ulmix::ui::MouseButton::Middle}) {
    SCOPED_TRACE(std::to_underlying(button));
    opened_.clear();
    MouseTo(500, link);
    Press(500, link, button);
    // The release is sent too, to show that a click opens the address once and not again when the
    // button comes up.
    Send(ulmix::ui::MouseButtonUpEvent(0, 500, link, button));
    EXPECT_EQ(opened_, std::vector<std::string>{kFirstLink});

    opened_.clear();
    MouseTo(500, plain);
    Press(500, plain, button);
    EXPECT_TRUE(opened_.empty());
  }
}

TEST_F(CreditsTest, EscapeReturnsToTheMainMenuAndTheNextCreditsStartAgain) {
  Wait(10s);
  Type(ulmix::ui::Key::Escape);
  EXPECT_NE(ScreenAs<MainMenu>(), nullptr);
  app_.ShowCredits(*ctx_);
  ASSERT_NE(ScreenAs<Credits>(), nullptr);
  EXPECT_EQ(ScreenAs<Credits>()->ScrollOffset(), 0);
}

// While any line is yet to pass the top of the window the screen asks for frames; once the
// last one has gone, the empty window rests, and stays at rest.
TEST_F(CreditsTest, AskForRefreshesUntilTheLastLineHasLeft) {
  // Clears the flag and sends a refresh without moving the clock, so a true result means that the
  // screen itself asked for another frame.
  auto asks = [this] {
    ctx_->AnimateFlag() = false;
    Send(ulmix::ui::RefreshEvent(0));
    return ctx_->AnimateFlag().load();
  };
  EXPECT_TRUE(asks()) << "the window is empty while the first line is still below it";
  bool shown = false;
  int step = 0;
  // The bound of 2000 steps of 100 ms is 200 seconds, or ten window heights; it turns a screen
  // that never rests into a failure instead of an endless loop.
  for (; step < 2000 && asks(); ++step) {
    Wait(100ms);
    shown = shown || !Texts().empty();
  }
  ASSERT_LT(step, 2000) << "the screen never came to rest";
  // Guards against a screen that came to rest without having shown a line.
  EXPECT_TRUE(shown);
  EXPECT_TRUE(Texts().empty()) << "a line is still on screen";
  Wait(60s);
  EXPECT_FALSE(asks());
}

TEST_F(CreditsTest, RenderEachLineOnceAndReleaseTheTexturesWithTheScreen) {
  Wait(10s);
  const auto made = renderer_.CallsOf<ulmix::ui::testing::TextTextureCall>();
  EXPECT_FALSE(made.empty());
  Frame();
  // The second frame makes no text texture, yet the link is still drawn, so it comes from the
  // textures kept from before.
  EXPECT_TRUE(renderer_.CallsOf<ulmix::ui::testing::TextTextureCall>().empty());
  EXPECT_EQ(TextOf(kFirstLink).Color, Palette().Text);

  // The ids are noted while the textures still exist, to be looked up later among the destroyed
  // ones.
  std::vector<std::uint64_t> ids;
  for (const auto& text : made) ids.push_back(text.Texture->Id());
  Type(ulmix::ui::Key::Escape);
  shown_.clear();
  // The test shares ownership of the screen, so leaving it with Escape is not enough to destroy it
  // and its textures.
  screen_.reset();
  const std::vector<std::uint64_t>& destroyed = renderer_.Destroyed().DestroyedTextures;
  for (std::uint64_t id : ids) {
    EXPECT_NE(std::find(destroyed.begin(), destroyed.end(), id), destroyed.end());
  }
}

TEST_F(CreditsTest, AResizedWindowKeepsThePositionInWindowHeights) {
  Wait(10s);
  renderer_.SetSize({2048, 1536});
  Frame();
  // The offset stays 0.5, so the top moves to 0.5 * 1536 = 768, while the heading keeps its width
  // of 140 pixels.
  EXPECT_EQ(TextOf("HEXALOO").At, (geom::PointF32{0.5f * (2048 - 7 * 20), 768}));
}

}  // namespace
}  // namespace app
