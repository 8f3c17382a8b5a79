/*
 * Drives virtual pads through the renderer's event pump and compares the UI events that come out,
 * written as short strings. Each step changes the pad's state, pumps once and checks what arrived,
 * so the order of the steps matters: a pump takes what the earlier steps left queued. GamepadTest
 * works on the fixture's renderer, while the last test makes its own because its pad must exist
 * first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ulmix/sdlui/sdl_fixture.h"
#include "ulmix/sdlui/testing/virtual_pad.h"
#include "ulmix/ui/pad_direction.h"

namespace ulmix::sdlui {
namespace {

using namespace ulmix::ui;
using testing::VirtualPad;

std::string describe(const EventBase& event) {
  if (const auto* pad = dynamic_cast<const PadDirectionEvent*>(&event)) {
    // Indexed by the direction's underlying value, so the order here must match the numbering of
    // PadDirection.
    const char* names[] = {"up", "left", "down", "right"};
    return std::string("pad ") + names[std::to_underlying(pad->Direction)];
  }
  const auto* key = dynamic_cast<const KeyDownEvent*>(&event);
  if (key == nullptr) return "other";
  std::string modifiers = key->Modifiers == KeyModifier::None ? "" : " with modifiers";
  switch (key->Key) {
    case Key::Enter:
      return "Enter" + modifiers;
    case Key::Escape:
      return "Escape" + modifiers;
    case Key::P:
      return "P" + modifiers;
    default:
      return "key " + std::to_string(std::to_underlying(key->Key)) + modifiers;
  }
}

struct Recorder : EventTarget {
  // The event is turned into text at once, so nothing refers to it after Handle returns.
  void Handle(const EventBase& event) override { seen.push_back(describe(event)); }
  std::vector<std::string> seen;
};

// SDL holds a pad's input back from a window without the keyboard focus, and the dummy
// driver's window never gets it.
void letPadsReachAWindowWithoutFocus() {
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
}

class GamepadTest : public SdlFixture {
 protected:
  void SetUp() override {
    // The hint is set before the base SetUp so that it already holds for whatever the fixture
    // starts.
    letPadsReachAWindowWithoutFocus();
    SdlFixture::SetUp();
  }

  // What one pass of the event pump delivers.
  std::vector<std::string> pump() {
    // A new recorder for each pass keeps events of earlier passes out of the result.
    Recorder recorder;
    renderer->PushEvents(recorder, false);
    return recorder.seen;
  }

  // Plugs a pad in and lets the renderer see it.
  std::unique_ptr<VirtualPad> plug() {
    auto pad = std::make_unique<VirtualPad>();
    EXPECT_TRUE(pad->Plugged()) << SDL_GetError();
    // This pass takes in the device event, which opens the pad and gives no UI event. A test can
    // therefore count the pad as open as soon as plug() returns.
    EXPECT_EQ(pump(), std::vector<std::string>{});
    return pad;
  }
};

using Seen = std::vector<std::string>;

TEST_F(GamepadTest, ButtonsPressTheKeysTheyStandForOncePerPress) {
  auto pad = plug();
  ASSERT_EQ(renderer->Pads().Count(), 1u);
  const struct {
    SDL_GameControllerButton button;
    Seen pressed;
  } cases[] = {
      {SDL_CONTROLLER_BUTTON_A, {"Enter"}},
      {SDL_CONTROLLER_BUTTON_B, {"Escape"}},
      {SDL_CONTROLLER_BUTTON_BACK, {"Escape"}},
      {SDL_CONTROLLER_BUTTON_START, {"P"}},
      {SDL_CONTROLLER_BUTTON_DPAD_UP, {"pad up"}},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, {"pad left"}},
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, {"pad down"}},
      {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, {"pad right"}},
      {SDL_CONTROLLER_BUTTON_X, {}},
      {SDL_CONTROLLER_BUTTON_Y, {}},
      {SDL_CONTROLLER_BUTTON_GUIDE, {}},
      {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(SDL_GameControllerGetStringForButton(c.button));
    pad->Button(c.button, true);
    EXPECT_EQ(pump(), c.pressed);
    // A second pass without new input shows that a held button does not repeat.
    EXPECT_EQ(pump(), Seen{}) << "held";
    pad->Button(c.button, false);
    EXPECT_EQ(pump(), Seen{}) << "released";
  }
  // The keyboard's modifiers of the moment come with a pad's press.
  SDL_SetModState(KMOD_LSHIFT);
  // A was released at the end of its row in the table, so this is a new press. The shift state was
  // set directly in SDL, with no key event that would show up in the result.
  pad->Button(SDL_CONTROLLER_BUTTON_A, true);
  EXPECT_EQ(pump(), Seen{"Enter with modifiers"});
  // The modifier state belongs to SDL as a whole and would otherwise stay set for later presses.
  SDL_SetModState(KMOD_NONE);
}

TEST_F(GamepadTest, TheLeftStickPushesOncePerLeanAndTheRightStickNever) {
  auto pad = plug();
  pad->Axis(SDL_CONTROLLER_AXIS_LEFTX, -30000);
  EXPECT_EQ(pump(), Seen{"pad left"});
  // Leaning from -30000 to -32000 goes further the same way, so it is still the first push.
  pad->Axis(SDL_CONTROLLER_AXIS_LEFTX, -32000);
  EXPECT_EQ(pump(), Seen{}) << "held";
  pad->Axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
  EXPECT_EQ(pump(), Seen{});
  // 3000 is about 9% of the axis's full range of 32767.
  pad->Axis(SDL_CONTROLLER_AXIS_LEFTY, 3000);
  EXPECT_EQ(pump(), Seen{}) << "dead zone";
  pad->Axis(SDL_CONTROLLER_AXIS_LEFTY, 30000);
  EXPECT_EQ(pump(), Seen{"pad down"});
  // Neither axis is one of the left stick's, so one pass can show that both give nothing.
  pad->Axis(SDL_CONTROLLER_AXIS_RIGHTX, 30000);
  pad->Axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 30000);
  EXPECT_EQ(pump(), Seen{});
}

TEST_F(GamepadTest, APadUnpluggedIsClosedAndOnePluggedInAgainWorks) {
  auto first = plug();
  auto second = plug();
  EXPECT_EQ(renderer->Pads().Count(), 2u);
  first->Unplug();
  EXPECT_EQ(pump(), Seen{});
  EXPECT_EQ(renderer->Pads().Count(), 1u);
  // The remaining pad must still be found by its own id after the other entry is erased.
  second->Button(SDL_CONTROLLER_BUTTON_START, true);
  EXPECT_EQ(pump(), Seen{"P"});
  second->Unplug();
  pump();
  EXPECT_EQ(renderer->Pads().Count(), 0u);
  auto again = plug();
  again->Button(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
  EXPECT_EQ(pump(), Seen{"pad up"});
}

// A pad plugged in before the window opens is there from the first pass of the pump.
TEST(GamepadAtStart, APadPresentBeforeTheWindowIsOpened) {
  letPadsReachAWindowWithoutFocus();
  // The pad is created before any renderer, so the test starts the joystick subsystem itself.
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
  VirtualPad pad;
  ASSERT_TRUE(pad.Plugged()) << SDL_GetError();
  auto made =
      NewRenderer("test", 32, 24, SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, false, false);
  ASSERT_TRUE(made) << made.error().message;
  // One recorder serves both passes here, so the final comparison also shows that the first pass,
  // which opened the pad, delivered nothing.
  Recorder recorder;
  (*made)->PushEvents(recorder, false);
  EXPECT_EQ((*made)->Pads().Count(), 1u);
  pad.Button(SDL_CONTROLLER_BUTTON_A, true);
  (*made)->PushEvents(recorder, false);
  EXPECT_EQ(recorder.seen, Seen{"Enter"});
  pad.Unplug();
  EXPECT_TRUE((*made)->Destroy());
}

}  // namespace
}  // namespace ulmix::sdlui
