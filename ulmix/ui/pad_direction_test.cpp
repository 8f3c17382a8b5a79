#include "ulmix/ui/pad_direction.h"

#include <gtest/gtest.h>

namespace ulmix::ui {
namespace {

constexpr DirectionKeys wasd{KeyW, KeyA, KeyS, KeyD};

TEST(PadDirection, IsTheArrowKeyUnlessTheScreenLaysItsOwnKeysOut) {
  const struct {
    PadDirection direction;
    Key arrow;
    Key own;
  } cases[] = {
      {PadUp, KeyUp, KeyW},
      {PadLeft, KeyLeft, KeyA},
      {PadDown, KeyDown, KeyS},
      {PadRight, KeyRight, KeyD},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.direction);
    const PadDirectionEvent push(1.5, c.direction, KeyModifierShift);
    const KeyDownEvent& press = push;
    EXPECT_EQ(press.Key, c.arrow);
    EXPECT_EQ(press.Modifiers, KeyModifierShift);
    EXPECT_EQ(KeyIn(press, wasd), c.own);
    EXPECT_EQ(KeyIn(press, ArrowKeys), c.arrow);
  }
}

// The keyboard's arrows stay arrows: only a pad's push takes the screen's own layout.
TEST(PadDirection, AKeyboardPressKeepsItsKey) {
  for (Key key : {KeyUp, KeyLeft, KeyW, KeyEnter}) {
    SCOPED_TRACE(key);
    EXPECT_EQ(KeyIn(KeyDownEvent(0, key, KeyModifierNone), wasd), key);
  }
}

}  // namespace
}  // namespace ulmix::ui
