/*
 * Drives the renderer's event pump with hand-made SDL events and checks what reaches the UI. A
 * test queues events, calls PushEvents (which presents first) or AwaitEvents (which does not), and
 * compares the texts a recorder made of the delivered records. The renderer carries state from one
 * call to the next, namely the last mouse position, the requested cursor and whether the window
 * still holds the presented frame, so the order of events and pumps within a test matters.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "ulmix/sdlui/sdl_fixture.h"

namespace ulmix::sdlui {
namespace {

using namespace ulmix::ui;

// Gives each record as a short text, so that a failed comparison of two lists can be read. Keys,
// modifiers and buttons appear as the numbers of their enumerators; renumbering those enums
// changes the texts the tests expect.
std::string Describe(const Event& e) {
  char text[96];
  if (auto* m = std::get_if<MouseMoveEvent>(&e)) {
    // "(stays)" marks a record whose Moved flag is false: a wheel turn, a first motion or a motion
    // to the same place.
    std::snprintf(text, sizeof text, "move %g,%g wheel %g%s", m->X, m->Y, m->MouseWheel,
                  m->Moved ? "" : " (stays)");
  } else if (auto* d = std::get_if<MouseButtonDownEvent>(&e)) {
    std::snprintf(text, sizeof text, "down %g,%g button %d", d->X, d->Y,
                  std::to_underlying(d->Button));
  } else if (auto* u = std::get_if<MouseButtonUpEvent>(&e)) {
    std::snprintf(text, sizeof text, "up %g,%g button %d", u->X, u->Y,
                  std::to_underlying(u->Button));
  } else if (auto* en = std::get_if<MouseEnterEvent>(&e)) {
    std::snprintf(text, sizeof text, "enter %g,%g", en->X, en->Y);
  } else if (auto* l = std::get_if<MouseLeaveEvent>(&e)) {
    std::snprintf(text, sizeof text, "leave %g,%g", l->X, l->Y);
  } else if (auto* k = std::get_if<KeyDownEvent>(&e)) {
    std::snprintf(text, sizeof text, "key down %d mod %d%s", std::to_underlying(k->Key),
                  std::to_underlying(k->Modifiers), k->Repeat ? " repeated" : "");
  } else if (auto* ku = std::get_if<KeyUpEvent>(&e)) {
    std::snprintf(text, sizeof text, "key up %d mod %d", std::to_underlying(ku->Key),
                  std::to_underlying(ku->Modifiers));
  } else if (auto* t = std::get_if<TextInputEvent>(&e)) {
    std::snprintf(text, sizeof text, "text U+%04X", static_cast<unsigned>(t->Character));
  } else if (auto* mv = std::get_if<DisplayMoveEvent>(&e)) {
    std::snprintf(text, sizeof text, "moved %g,%g %gx%g", mv->Bounds.Min.X, mv->Bounds.Min.Y,
                  mv->Bounds.Dx(), mv->Bounds.Dy());
  } else if (std::holds_alternative<DisplayResizeEvent>(e)) {
    std::snprintf(text, sizeof text, "resized");
  } else if (std::holds_alternative<DisplayCloseEvent>(e)) {
    std::snprintf(text, sizeof text, "close");
  } else if (std::holds_alternative<DisplayFocusLostEvent>(e)) {
    std::snprintf(text, sizeof text, "focus lost");
  } else if (std::holds_alternative<RefreshEvent>(e)) {
    std::snprintf(text, sizeof text, "refresh");
  } else {
    // A record of a type not listed above still leaves an entry, so an unexpected event makes a
    // comparison fail instead of passing unnoticed.
    std::snprintf(text, sizeof text, "other");
  }
  return text;
}

// Records what it is given, with the stamp, and lets a test act during delivery.
struct Recorder : EventTarget {
  void Handle(const Event& event) override {
    Seen.push_back(Describe(event));
    // Every alternative of the variant has its own Stamp(), hence the generic lambda. Stamps[i]
    // belongs to Seen[i].
    Stamps.push_back(std::visit([](const auto& e) { return e.Stamp(); }, event));
    // Runs inside the pump's loop, after the event is recorded, so what it does to the renderer
    // takes effect before the next event is translated.
    if (OnEvent) OnEvent(event);
  }
  std::vector<std::string> Seen;
  std::vector<double> Stamps;
  std::function<void(const Event&)> OnEvent;
};

class EventPumpTest : public SdlFixture {
 protected:
  // SDL copies the event into its queue and sets its timestamp, so the helpers leave the stamp at
  // zero. A result other than 1 means the event was filtered out or the queue refused it.
  void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

  void PushMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    Push(e);
  }

  // The event's data fields stay zero, so a pushed move or resize carries no place or size; the
  // pump asks the window itself for them.
  void PushWindow(Uint8 kind) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = kind;
    e.window.windowID = SDL_GetWindowID(renderer_->Window());
    Push(e);
  }

  void PushKey(Uint32 type, SDL_Keycode sym, Uint16 mod, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    Push(e);
  }

  void PushButton(Uint32 type, int x, int y, Uint8 button) {
    SDL_Event e{};
    e.type = type;
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    Push(e);
  }

  // For events that need nothing but their type, such as SDL_QUIT or the render resets.
  void PushUser(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    Push(e);
  }

  Recorder target_;
};

TEST_F(EventPumpTest, AnEmptyQueueGivesFalseWithoutWaiting) {
  // The Poll wait uses SDL_PollEvent, which returns at once; a blocking wait would hang here.
  EXPECT_FALSE(renderer_->PushEvents(target_, EventWait::Poll));
  EXPECT_TRUE(target_.Seen.empty());
}

TEST_F(EventPumpTest, WheelAndWindowCrossingsReportTheLastMotionPosition) {
  PushMotion(5, 6);
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  // The sideways turn does not show in the record: only wheel.y is passed on.
  wheel.wheel.x = 4;
  wheel.wheel.y = -2;
  Push(wheel);
  PushButton(SDL_MOUSEBUTTONDOWN, 20, 21, SDL_BUTTON_X1);  // does not move the stored position
  PushWindow(SDL_WINDOWEVENT_LEAVE);
  PushWindow(SDL_WINDOWEVENT_ENTER);
  PushButton(SDL_MOUSEBUTTONUP, 22, 23, SDL_BUTTON_RIGHT);
  EXPECT_TRUE(renderer_->PushEvents(target_, EventWait::Poll));
  EXPECT_EQ(target_.Seen,
            (std::vector<std::string>{"move 5,6 wheel 0 (stays)", "move 5,6 wheel -2 (stays)",
                                      "down 20,21 button 1", "leave 5,6", "enter 5,6",
                                      "up 22,23 button 2"}));
}

// The first report tells where the pointer rests (the window appeared under it); a report
// of the same place again (the pointer coming back in where it left) is no movement either.
TEST_F(EventPumpTest, OnlyAMotionToAnotherPlaceIsAMovement) {
  // The pump knows no position yet, so this counts as resting there. The second is the same place;
  // the third differs in x alone and the fourth in y alone, and either is enough for a movement.
  PushMotion(512, 384);
  PushMotion(512, 384);
  PushMotion(513, 384);
  PushMotion(513, 390);
  PushMotion(513, 390);
  EXPECT_TRUE(renderer_->PushEvents(target_, EventWait::Poll));
  EXPECT_EQ(target_.Seen,
            (std::vector<std::string>{"move 512,384 wheel 0 (stays)",
                                      "move 512,384 wheel 0 (stays)", "move 513,384 wheel 0",
                                      "move 513,390 wheel 0", "move 513,390 wheel 0 (stays)"}));
}

TEST_F(EventPumpTest, KeysCarryTheirModifiers) {
  PushKey(SDL_KEYDOWN, SDLK_LSHIFT, KMOD_LSHIFT);
  // Num Lock leaves no trace in the modifiers: the result is 2, as for Shift alone.
  PushKey(SDL_KEYDOWN, SDLK_a, KMOD_LSHIFT | KMOD_NUM);
  PushKey(SDL_KEYUP, SDLK_PLUS, KMOD_RCTRL);
  // Comes out as key 0, and is still delivered rather than dropped.
  PushKey(SDL_KEYDOWN, SDLK_KP_PERIOD, KMOD_NONE);
  PushKey(SDL_KEYDOWN, SDLK_p, KMOD_NONE, 1);
  renderer_->PushEvents(target_, EventWait::Poll);
  EXPECT_EQ(target_.Seen,
            (std::vector<std::string>{"key down 72 mod 2", "key down 11 mod 2", "key up 97 mod 4",
                                      "key down 0 mod 0", "key down 81 mod 0 repeated"}));
}

TEST_F(EventPumpTest, TextInputGivesOneEventPerCodePoint) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  // The bytes C3 A9 are one code point, U+00E9, and the exclamation mark is another: three bytes
  // give two events.
  std::strcpy(e.text.text, "\xC3\xA9!");
  Push(e);
  renderer_->PushEvents(target_, EventWait::Poll);
  EXPECT_EQ(target_.Seen, (std::vector<std::string>{"text U+00E9", "text U+0021"}));
}

TEST_F(EventPumpTest, WindowEventsAndTheQuitEventBothClose) {
  SDL_SetWindowPosition(renderer_->Window(), 30, 40);
  // Drops what SDL queued itself for the new position, so that only the events pushed below are
  // counted. The window stays at 30,40, which is what the move then reports.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  PushWindow(SDL_WINDOWEVENT_MOVED);
  PushWindow(SDL_WINDOWEVENT_RESIZED);
  PushWindow(SDL_WINDOWEVENT_EXPOSED);
  PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
  PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);  // the game has no use for it
  PushWindow(SDL_WINDOWEVENT_CLOSE);
  PushUser(SDL_QUIT);  // also what SIGINT and SIGTERM become: the game ends cleanly
  EXPECT_TRUE(renderer_->PushEvents(target_, EventWait::Poll));
  // The pump also reports the window's place after its loop, yet "moved" is expected once, since
  // the place has not changed since the first report.
  EXPECT_EQ(target_.Seen, (std::vector<std::string>{"moved 30,40 32x24", "resized", "focus lost",
                                                    "close", "close"}));
}

TEST_F(EventPumpTest, EventsAreStampedInSeconds) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  Push(e);
  // Read after the push, so it is an upper bound for the stamp SDL gave the event. The test
  // converts it with the same factor as the pump, so equal ticks compare equal.
  Uint32 after = SDL_GetTicks();
  renderer_->PushEvents(target_, EventWait::Poll);
  ASSERT_EQ(target_.Stamps.size(), 1u);
  EXPECT_GT(target_.Stamps[0], 0);
  EXPECT_LE(target_.Stamps[0], after * 0.001);
  EXPECT_GE(renderer_->Stamp(), target_.Stamps[0]);
}

TEST_F(EventPumpTest, TheCursorIsResetForEveryTranslatedEvent) {
  // A type of its own, which the pump does not translate.
  Uint32 foreign = SDL_RegisterEvents(1);
  // The pump sets the default cursor before it hands over an event, so a choice made here
  // overrides it.
  target_.OnEvent = [&](const Event& e) {
    if (std::holds_alternative<MouseMoveEvent>(e)) renderer_->SetMouseCursor(MouseCursor::Pointer);
  };
  // A handler's choice stands when its event is the last one.
  PushMotion(1, 1);
  renderer_->PushEvents(target_, EventWait::Poll);
  EXPECT_EQ(renderer_->RequestedCursor(), MouseCursor::Pointer);
  // A translated event nobody sets a cursor for falls back to the default.
  PushMotion(1, 1);
  // The motion asks for Pointer, then the key resets the cursor to Default and no handler changes
  // it.
  PushKey(SDL_KEYDOWN, SDLK_a, KMOD_NONE);
  renderer_->PushEvents(target_, EventWait::Poll);
  EXPECT_EQ(renderer_->RequestedCursor(), MouseCursor::Default);
  // An untranslated last event puts back the cursor the pump began with.
  renderer_->SetMouseCursor(MouseCursor::Text);
  // The handler picks Pointer here, but the foreign event after it restores Text, the cursor from
  // before the pump, and not the one the motion chose.
  PushMotion(1, 1);
  PushUser(foreign);
  EXPECT_TRUE(renderer_->PushEvents(target_, EventWait::Poll));
  EXPECT_EQ(renderer_->RequestedCursor(), MouseCursor::Text);
  EXPECT_EQ(target_.Seen.back(), "move 1,1 wheel 0 (stays)");
  // A pump without events leaves the cursor alone.
  EXPECT_FALSE(renderer_->PushEvents(target_, EventWait::Poll));
  EXPECT_EQ(renderer_->RequestedCursor(), MouseCursor::Text);
}

TEST_F(EventPumpTest, RefreshFromAnotherThreadWakesAWaitingPump) {
  // It does not matter which thread comes first: a refresh queued before the wait begins is taken
  // from the queue at once.
  std::jthread ticker([this] { renderer_->Refresh(); });
  EXPECT_TRUE(renderer_->PushEvents(target_, EventWait::Block));
  ticker.join();
  EXPECT_EQ(target_.Seen, (std::vector<std::string>{"refresh"}));
}

// A screen at rest waits in AwaitEvents: an exposure or a focus change, which have no
// record of their own, end the wait as well as input does, so the frame is drawn anew.
TEST_F(EventPumpTest, AnyEventEndsAWaitForEvents) {
  // An empty Seen means that the wait ends and returns true although the target is given nothing.
  const struct {
    const char* Name;
    std::function<void()> Push;
    std::vector<std::string> Seen;
  } cases[] = {
      {"exposed", [this] { PushWindow(SDL_WINDOWEVENT_EXPOSED); }, {}},
      {"focus", [this] { PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED); }, {}},
      {"key", [this] { PushKey(SDL_KEYDOWN, SDLK_a, KMOD_NONE); }, {"key down 11 mod 0"}},
      {"motion", [this] { PushMotion(3, 4); }, {"move 3,4 wheel 0 (stays)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // The recorder is shared by the cases and only ever appends.
    target_.Seen.clear();
    c.Push();
    EXPECT_TRUE(renderer_->AwaitEvents(target_));
    EXPECT_EQ(target_.Seen, c.Seen);
  }
}

// The dummy driver's window is drawn by SDL's software renderer into the window's own
// buffer, which keeps the frame presented last until SDL makes the buffer anew.
TEST_F(EventPumpTest, TheWindowKeepsItsLastFrameUntilItsBufferIsMadeAnew) {
  EXPECT_FALSE(renderer_->KeepsLastFrame()) << "before the first present";
  // Delivers whatever is queued, without presenting.
  auto deliverPending = [this] {
    // AwaitEvents blocks on an empty queue; this extra event makes it return even when a step
    // queued nothing.
    PushUser(SDL_USEREVENT);
    renderer_->AwaitEvents(target_);
  };
  // A frame is lost either because an event cleared the pump's note of it or because the output
  // size no longer matches the noted one. Keeps is the answer expected after Between has run and
  // its events were delivered.
  const struct {
    const char* Name;
    std::function<void()> Between;
    bool Keeps;
  } cases[] = {
      {"a mouse move", [this] { PushMotion(3, 4); }, true},
      {"an exposure", [this] { PushWindow(SDL_WINDOWEVENT_EXPOSED); }, true},
      {"a focus change", [this] { PushWindow(SDL_WINDOWEVENT_FOCUS_LOST); }, true},
      {"resized", [this] { renderer_->Resize(kWidth + 8, kHeight); }, false},
      {"resized and back",
       [this] {
         // The size ends where it began, so comparing sizes would call the frame kept; only the
         // size-changed events tell that the buffer is new.
         renderer_->Resize(kWidth, kHeight + 8);
         renderer_->Resize(kWidth, kHeight);
       },
       false},
      {"its size changed", [this] { PushWindow(SDL_WINDOWEVENT_SIZE_CHANGED); }, false},
      {"fullscreen", [this] { renderer_->SetFullscreen(true); }, false},
      {"render targets reset", [this] { PushUser(SDL_RENDER_TARGETS_RESET); }, false},
      {"render device reset", [this] { PushUser(SDL_RENDER_DEVICE_RESET); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // Undoes what the case before left behind. The resulting events must be delivered before the
    // present: PushEvents notes the frame first and delivers afterwards, so a size change still
    // queued would clear the note again and fail the assertion.
    renderer_->SetFullscreen(false);
    renderer_->Resize(kWidth, kHeight);
    deliverPending();
    renderer_->PushEvents(target_, EventWait::Poll);
    ASSERT_TRUE(renderer_->KeepsLastFrame()) << "after a present";
    c.Between();
    // Most of these changes are noticed only when their event is translated, so the answer is read
    // after delivery.
    deliverPending();
    EXPECT_EQ(renderer_->KeepsLastFrame(), c.Keeps);
  }

  // Losing a frame is not final: once the size events are delivered, the next present notes the
  // frame at its new size.
  renderer_->Resize(kWidth + 8, kHeight);
  deliverPending();
  renderer_->PushEvents(target_, EventWait::Poll);
  EXPECT_TRUE(renderer_->KeepsLastFrame()) << "after a present at the new size";
}

// What the next frame draws lands on the last one: the window is only repaired.
TEST_F(EventPumpTest, AFrameDrawnOverTheKeptOneAddsToIt) {
  constexpr Color kRed{255, 0, 0, 255}, kWhite{255, 255, 255, 255};
  renderer_->Clear(kRed);
  renderer_->PushEvents(target_, EventWait::Poll);
  ASSERT_TRUE(renderer_->KeepsLastFrame());
  // There is no second Clear, so red around the rectangle can only come from the first frame. The
  // rectangle is given by its corners, (2,3) and (4,5), with the far edges excluded: 2 by 2 pixels
  // turn white.
  renderer_->FillRectangle(geom::RectF32(2, 3, 4, 5), kWhite);
  renderer_->PushEvents(target_, EventWait::Poll);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const bool inside = x >= 2 && x < 4 && y >= 3 && y < 5;
      ASSERT_EQ(Pixel(x, y), inside ? kWhite : kRed) << x << ", " << y;
    }
  }
}

TEST_F(EventPumpTest, RefreshFromAnotherThreadEndsAWaitForEvents) {
  // The same wake-up as for PushEvents, but through the wait that presents nothing.
  std::jthread ticker([this] { renderer_->Refresh(); });
  EXPECT_TRUE(renderer_->AwaitEvents(target_));
  ticker.join();
  EXPECT_EQ(target_.Seen, (std::vector<std::string>{"refresh"}));
}

}  // namespace
}  // namespace ulmix::sdlui
