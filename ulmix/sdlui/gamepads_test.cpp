/*
 * Checks the path from a virtual pad through the renderer's event pump to the UI events that come
 * out. A test moves a VirtualPad, calls Pump for one pass, and compares the texts that Recorder
 * made of the events through Describe. Pads are opened only while pumping, so Plug pumps once
 * before it hands a pad over. The last test works without the fixture, because its pad has to
 * exist before the renderer does.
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

std::string Describe(const Event& event) {
  const auto* key = std::get_if<KeyDownEvent>(&event);
  if (key == nullptr) return "other";
  // A direction press is a KeyDownEvent too, told apart by its Pad value; its modifiers are left
  // out of the text.
  if (key->Pad) {
    const char* names[] = {"up", "left", "down", "right"};
    // The underlying value is the index, so `names` must keep the order of PadDirection.
    return std::string("pad ") + names[std::to_underlying(*key->Pad)];
  }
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
  void Handle(const Event& event) override { Seen.push_back(Describe(event)); }
  std::vector<std::string> Seen;
};

// SDL holds a pad's input back from a window without the keyboard focus, and the dummy
// driver's window never gets it.
void LetPadsReachAWindowWithoutFocus() {
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
}

class GamepadTest : public SdlFixture {
 protected:
  void SetUp() override {
    LetPadsReachAWindowWithoutFocus();
    SdlFixture::SetUp();
  }

  // What one pass of the event pump delivers.
  std::vector<std::string> Pump() {
    Recorder recorder;
    renderer_->PushEvents(recorder, EventWait::Poll);
    return recorder.Seen;
  }

  // Plugs a pad in and lets the renderer see it.
  std::unique_ptr<VirtualPad> Plug() {
    auto pad = std::make_unique<VirtualPad>();
    EXPECT_TRUE(pad->Plugged()) << SDL_GetError();
    // This pass takes in the device event, which opens the pad but must give no UI event.
    EXPECT_EQ(Pump(), std::vector<std::string>{});
    return pad;
  }
};

using Seen = std::vector<std::string>;

TEST_F(GamepadTest, ButtonsPressTheKeysTheyStandForOncePerPress) {
  auto pad = Plug();
  ASSERT_EQ(renderer_->Pads().Count(), 1u);
  const struct {
    SDL_GameControllerButton Button;
    Seen Pressed;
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
    SCOPED_TRACE(SDL_GameControllerGetStringForButton(c.Button));
    pad->Button(c.Button, true);
    EXPECT_EQ(Pump(), c.Pressed);
    // SDL reports a button only when its state changes, so a second pass without a change stays
    // empty.
    EXPECT_EQ(Pump(), Seen{}) << "held";
    pad->Button(c.Button, false);
    EXPECT_EQ(Pump(), Seen{}) << "released";
  }
  // The keyboard's modifiers of the moment come with a pad's press.
  SDL_SetModState(KMOD_LSHIFT);
  pad->Button(SDL_CONTROLLER_BUTTON_A, true);
  EXPECT_EQ(Pump(), Seen{"Enter with modifiers"});
  // SDL's modifier state is global and would otherwise reach later presses.
  SDL_SetModState(KMOD_NONE);
}

TEST_F(GamepadTest, TheLeftStickPushesOncePerLeanAndTheRightStickNever) {
  auto pad = Plug();
  pad->Axis(SDL_CONTROLLER_AXIS_LEFTX, -30000);
  EXPECT_EQ(Pump(), Seen{"pad left"});
  // Leans further the same way without returning to the centre, which is no new push.
  pad->Axis(SDL_CONTROLLER_AXIS_LEFTX, -32000);
  EXPECT_EQ(Pump(), Seen{}) << "held";
  pad->Axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
  EXPECT_EQ(Pump(), Seen{});
  pad->Axis(SDL_CONTROLLER_AXIS_LEFTY, 3000);
  EXPECT_EQ(Pump(), Seen{}) << "dead zone";
  pad->Axis(SDL_CONTROLLER_AXIS_LEFTY, 30000);
  EXPECT_EQ(Pump(), Seen{"pad down"});
  // Both get the value that has just pushed down on the left stick, so only the choice of axis can
  // keep them quiet.
  pad->Axis(SDL_CONTROLLER_AXIS_RIGHTX, 30000);
  pad->Axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 30000);
  EXPECT_EQ(Pump(), Seen{});
}

// A stick event that names no open pad (SDL sends none, but an event may be pushed by
// anyone) moves no stick: the open pad's own lean still pushes once.
TEST_F(GamepadTest, AStickEventOfAPadNeverOpenedChangesNothing) {
  auto pad = Plug();
  SDL_Event stranger{};
  stranger.type = SDL_CONTROLLERAXISMOTION;
  stranger.caxis.which = pad->Id() + 1;
  stranger.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
  stranger.caxis.value = -30000;
  ASSERT_EQ(SDL_PushEvent(&stranger), 1) << SDL_GetError();
  EXPECT_EQ(Pump(), Seen{});
  // Had the stranger moved this pad's stick, the same -30000 would now count as held and give
  // nothing.
  pad->Axis(SDL_CONTROLLER_AXIS_LEFTX, -30000);
  EXPECT_EQ(Pump(), Seen{"pad left"});
}

TEST_F(GamepadTest, APadUnpluggedIsClosedAndOnePluggedInAgainWorks) {
  auto first = Plug();
  auto second = Plug();
  EXPECT_EQ(renderer_->Pads().Count(), 2u);
  first->Unplug();
  EXPECT_EQ(Pump(), Seen{});
  EXPECT_EQ(renderer_->Pads().Count(), 1u);
  // The pad still plugged in must keep working after the other is erased.
  second->Button(SDL_CONTROLLER_BUTTON_START, true);
  EXPECT_EQ(Pump(), Seen{"P"});
  second->Unplug();
  Pump();
  EXPECT_EQ(renderer_->Pads().Count(), 0u);
  auto again = Plug();
  again->Button(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
  EXPECT_EQ(Pump(), Seen{"pad up"});
}

// A pad plugged in before the window opens is there from the first pass of the pump.
TEST(GamepadAtStart, APadPresentBeforeTheWindowIsOpened) {
  LetPadsReachAWindowWithoutFocus();
  // The virtual pad needs the joystick subsystem, which no renderer has started yet.
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
  VirtualPad pad;
  ASSERT_TRUE(pad.Plugged()) << SDL_GetError();
  auto made = Renderer::Create("test", 32, 24);
  ASSERT_TRUE(made) << made.error().Message;
  Recorder recorder;
  (*made)->PushEvents(recorder, EventWait::Poll);
  EXPECT_EQ((*made)->Pads().Count(), 1u);
  pad.Button(SDL_CONTROLLER_BUTTON_A, true);
  (*made)->PushEvents(recorder, EventWait::Poll);
  // One Recorder served both passes, so this also shows that opening the pad gave no event.
  EXPECT_EQ(recorder.Seen, Seen{"Enter"});
  // `pad` was declared before `made` and would outlive it, so it is unplugged while the renderer
  // still exists.
  pad.Unplug();
  made->reset();
}

}  // namespace
}  // namespace ulmix::sdlui
