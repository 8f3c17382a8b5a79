/*
 * Drives a Menu with simulated keys, gamepad presses and mouse events and checks which button is
 * lit and which clicks arrive. The fixture shows a four-button menu in a window and lets each
 * button append its text to `clicks_`, so the order of clicks can be compared too. Most positions
 * come from the laid out bounds, which is why a frame is run before any test body. The last two
 * tests need no window and use a bare Menu.
 */
#include "app/menu.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/center.h"
#include "app/screen_fixture_test.h"
#include "ulmix/ui/pad_direction.h"

namespace app {
namespace {

using ulmix::ui::Key;

// The main menu's four buttons, each recording its clicks, "Play" active, centred in the
// window. With the "default" font 24 pixels high and 12 per character, every button is 40
// high and the column as wide as "Credits" plus padding: 100 x 160 at (462, 304).
class MenuTest : public ScreenTest {
 protected:
  void SetUp() override {
    RegisterFonts();
    for (const char* text : {"Info", "Play", "Credits", "Quit"}) {
      // `text` is captured by value: the loop variable is gone when the click comes, while the
      // string literal it points to remains.
      menu_->Add(text, [this, text](ulmix::ui::Context&) { clicks_.push_back(text); });
    }
    // Has to follow the Add calls, since Activate does nothing on a menu without buttons.
    menu_->Activate(1);
    Show(std::make_shared<Center>(menu_));
    // Lays the menu out, so that Middle finds the buttons' real bounds.
    Frame();
  }

  // The texts of the highlighted buttons.
  std::vector<std::string> Highlighted() const {
    // Collects every lit button rather than the first, so a comparison with a single text also
    // proves that no other is lit.
    std::vector<std::string> lit;
    for (const auto& button : menu_->Buttons()) {
      if (button->Over) lit.push_back(button->Text);
    }
    return lit;
  }

  geom::PointF32 Middle(int button) const {
    const geom::RectangleF32 b = menu_->Buttons()[static_cast<std::size_t>(button)]->Bounds();
    return {(b.Min.X + b.Max.X) / 2, (b.Min.Y + b.Max.Y) / 2};
  }
  void MouseOver(int button) { MouseTo(Middle(button).X, Middle(button).Y); }

  std::shared_ptr<Menu> menu_ = std::make_shared<Menu>();
  std::vector<std::string> clicks_;
};

// The window opening under a resting pointer, or the pointer coming back in where it left,
// reports where it is without a movement: "Play" stays active, nothing sounds, and Enter
// still plays. Only a movement makes the button under the pointer active.
TEST_F(MenuTest, APointerThatDidNotMoveLeavesTheActiveButton) {
  int moves = 0;
  menu_->OnMove = [&moves](ulmix::ui::Context&) { ++moves; };
  const geom::PointF32 info = Middle(0);
  // The last argument becomes the event's Moved flag; with false, Menu::Handle does not reach
  // FollowMouse.
  Send(ulmix::ui::MouseMoveEvent(0, info.X, info.Y, 0, false));
  EXPECT_EQ(Highlighted(), std::vector<std::string>{"Play"});
  EXPECT_EQ(moves, 0);
  Type(Key::Enter);
  EXPECT_EQ(clicks_, std::vector<std::string>{"Play"});
  // One pixel to the side is still over "Info", but this time it counts as a movement.
  Send(ulmix::ui::MouseMoveEvent(0, info.X + 1, info.Y));
  EXPECT_EQ(Highlighted(), std::vector<std::string>{"Info"});
  EXPECT_EQ(moves, 1);
}

TEST_F(MenuTest, ArrowKeysMoveTheHighlightAndWrapAtBothEnds) {
  const struct {
    const char* Name;
    std::vector<Key> Keys;
    std::string Active;
  } cases[] = {
      {"fresh", {}, "Play"},
      {"down", {Key::Down}, "Credits"},
      {"up", {Key::Up}, "Info"},
      {"up from the first wraps to the last", {Key::Up, Key::Up}, "Quit"},
      {"down from the last wraps to the first", {Key::Down, Key::Down, Key::Down}, "Info"},
      {"round trip", {Key::Down, Key::Up}, "Play"},
      {"other keys do nothing",
       {ulmix::ui::Key::Left, ulmix::ui::Key::S, ulmix::ui::Key::Space},
       "Play"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // Puts each case back on "Play", so no case depends on where the one before it ended.
    menu_->Activate(1);
    for (Key key : c.Keys) Type(key);
    EXPECT_EQ(Highlighted(), std::vector<std::string>{c.Active});
    // The index and the Over flags are stored apart; this checks that they name the same button.
    EXPECT_EQ(menu_->Buttons()[static_cast<std::size_t>(menu_->Active())]->Text, c.Active);
  }
  EXPECT_TRUE(clicks_.empty());
}

TEST_F(MenuTest, AGamepadMovesTheHighlightAsTheArrowKeysDo) {
  const struct {
    ulmix::ui::PadDirection Direction;
    std::string Active;
  } cases[] = {
      {ulmix::ui::PadDirection::Down, "Credits"},
      {ulmix::ui::PadDirection::Up, "Info"},
      {ulmix::ui::PadDirection::Left, "Play"},
      {ulmix::ui::PadDirection::Right, "Play"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Active);
    menu_->Activate(1);
    Send(ulmix::ui::PadPress(0, c.Direction, ulmix::ui::KeyModifier::None));
    EXPECT_EQ(Highlighted(), std::vector<std::string>{c.Active});
  }
  EXPECT_TRUE(clicks_.empty());
}

TEST_F(MenuTest, EnterClicksTheActiveButton) {
  Type(Key::Enter);
  Type(Key::Down);
  Type(Key::Enter);
  EXPECT_EQ(clicks_, (std::vector<std::string>{"Play", "Credits"}));
}

TEST_F(MenuTest, TheMouseHighlightsTheButtonUnderItAndKeepsTheLastOne) {
  MouseOver(2);
  EXPECT_EQ(Highlighted(), std::vector<std::string>{"Credits"});
  // Well outside the column, which starts at (462, 304): no button is under the mouse, so
  // FollowMouse changes nothing.
  MouseTo(5, 5);
  EXPECT_EQ(Highlighted(), std::vector<std::string>{"Credits"});
  Type(Key::Enter);
  EXPECT_EQ(clicks_, std::vector<std::string>{"Credits"});
}

TEST_F(MenuTest, ALeftPressClicksOnThePressAndARightPressDoesNothing) {
  const geom::PointF32 quit = Middle(3);
  Press(quit.X, quit.Y, ulmix::ui::MouseButton::Right);
  Press(quit.X, quit.Y, ulmix::ui::MouseButton::Middle);
  EXPECT_TRUE(clicks_.empty());
  // The presses over "Quit" have not moved the highlight either.
  EXPECT_EQ(Highlighted(), std::vector<std::string>{"Play"});

  const geom::PointF32 credits = Middle(2);
  Press(credits.X, credits.Y, ulmix::ui::MouseButton::Left);
  EXPECT_EQ(clicks_, std::vector<std::string>{"Credits"});
}

TEST_F(MenuTest, ExactlyTheActiveButtonStaysLitWhileTheMouseRestsOnAnother) {
  // The mouse stays on "Credits" while Down moves on to "Quit". The key release and the refresh
  // are no mouse movements, so they must not bring "Credits" back.
  MouseOver(2);
  Type(Key::Down);
  Send(ulmix::ui::KeyUpEvent(0, Key::Down, ulmix::ui::KeyModifier::None));
  Send(ulmix::ui::RefreshEvent(0));
  EXPECT_EQ(Highlighted(), std::vector<std::string>{"Quit"});
}

TEST_F(MenuTest, EscapeCallsOnEscapeOnlyWhenSet) {
  // With OnEscape still empty this must pass quietly: calling an empty std::function would throw.
  Type(ulmix::ui::Key::Escape);
  int escapes = 0;
  menu_->OnEscape = [&escapes](ulmix::ui::Context&) { ++escapes; };
  Type(ulmix::ui::Key::Escape);
  EXPECT_EQ(escapes, 1);
  EXPECT_TRUE(clicks_.empty());
}

TEST_F(MenuTest, ButtonsAreCentredInTheirRowsInPrimaryWhenActive) {
  Frame();
  const auto play = TextOf("Play");
  // "Play" is the second row, 304 + 40 = 344, and its 48 pixel text starts at 462 + 26 = 488.
  EXPECT_EQ(play.At, (geom::PointF32{462 + (100 - 48) / 2.0f, 344}));
  EXPECT_EQ(play.Color, Palette().Primary);
  const auto credits = TextOf("Credits");
  // Third row, 304 + 2 * 40 = 384; the 84 pixel text leaves 8 pixels on each side, so it starts at
  // 470.
  EXPECT_EQ(credits.At, (geom::PointF32{462 + (100 - 84) / 2.0f, 384}));
  EXPECT_EQ(credits.Color, Palette().Text);
}

TEST(MenuWithoutButtons, ActivationDoesNothing) {
  std::shared_ptr<Menu> menu = std::make_shared<Menu>();
  // Without the check for an empty menu the modulo would divide by zero.
  menu->Activate(3);
  EXPECT_EQ(menu->Active(), 0);
}

TEST(MenuAdd, HighlightsTheFirstButtonAdded) {
  std::shared_ptr<Menu> menu = std::make_shared<Menu>();
  // A null click is allowed: the wrapper made by Add tests it before calling.
  menu->Add("a", nullptr);
  menu->Add("b", nullptr);
  ASSERT_EQ(menu->Children.size(), 2u);
  EXPECT_TRUE(menu->Buttons()[0]->Over);
  EXPECT_FALSE(menu->Buttons()[1]->Over);
  // The panel's child and the menu's button are one shared object, so setting Over changes the
  // very button that is drawn.
  EXPECT_EQ(menu->Children[1], menu->Buttons()[1]);
}

}  // namespace
}  // namespace app
