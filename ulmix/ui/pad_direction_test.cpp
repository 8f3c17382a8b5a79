/*
 * Checks that a pad push arrives as an arrow key press, that KeyIn turns it into the screen's own
 * key, and that keyboard presses pass through unchanged.
 */
#include "ulmix/ui/pad_direction.h"

#include <gtest/gtest.h>

namespace ulmix::ui {
namespace {

// Must keep the order up, left, down, right, because KeyIn indexes it by the direction's
// underlying value.
constexpr DirectionKeys kWasd{Key::W, Key::A, Key::S, Key::D};

TEST(PadDirection, IsTheArrowKeyUnlessTheScreenLaysItsOwnKeysOut) {
  const struct {
    PadDirection Direction;
    Key Arrow;
    Key Own;
  } cases[] = {
      {PadDirection::Up, Key::Up, Key::W},
      {PadDirection::Left, Key::Left, Key::A},
      {PadDirection::Down, Key::Down, Key::S},
      {PadDirection::Right, Key::Right, Key::D},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_underlying(c.Direction));
    const KeyDownEvent press = PadPress(1.5, c.Direction, KeyModifier::Shift);
    EXPECT_EQ(press.Key, c.Arrow);
    EXPECT_EQ(press.Modifiers, KeyModifier::Shift);
    EXPECT_EQ(KeyIn(press, kWasd), c.Own);
    EXPECT_EQ(KeyIn(press, kArrowKeys), c.Arrow);
  }
}

// The keyboard's arrows stay arrows: only a pad's push takes the screen's own layout.
TEST(PadDirection, AKeyboardPressKeepsItsKey) {
  // Key::Up is the telling case: it would become W if KeyIn went by the key instead of by
  // press.Pad.
  for (Key key : {Key::Up, Key::Left, Key::W, Key::Enter}) {
    SCOPED_TRACE(std::to_underlying(key));
    EXPECT_EQ(KeyIn(KeyDownEvent(0, key, KeyModifier::None), kWasd), key);
  }
}

}  // namespace
}  // namespace ulmix::ui
