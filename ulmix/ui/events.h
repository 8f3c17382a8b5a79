#pragma once

#include <optional>
#include <utility>
#include <variant>

#include "geom/point.h"
#include "geom/rectangle.h"

namespace ulmix::ui {

// Where text drawn at x sits: x is its left edge, its middle or its right edge.
enum class HorizontalAlignment : int {
  Left = 0,
  Center = 1,
  Right = 2,
};

enum class MouseButton : int {
  None = 0,
  Left = 1,
  Right = 2,
  Middle = 3,
};

// A bit set. The value 1 is no modifier at all.
enum class KeyModifier : int {
  None = 0,
  Shift = 2,
  Control = 4,
  Alt = 8,
  OSCommand = 16,  // the system key
};

constexpr KeyModifier operator|(KeyModifier a, KeyModifier b) {
  return static_cast<KeyModifier>(std::to_underlying(a) | std::to_underlying(b));
}
constexpr KeyModifier operator&(KeyModifier a, KeyModifier b) {
  return static_cast<KeyModifier>(std::to_underlying(a) & std::to_underlying(b));
}
constexpr KeyModifier& operator|=(KeyModifier& a, KeyModifier b) {
  return a = a | b;
}

// The back end resets the cursor to MouseCursor::Default for every event it handles, so a
// control that wants another cursor sets it again while handling each mouse event.
enum class MouseCursor : int {
  None = 0,
  Default = 1,  // arrow
  NotAllowed = 2,
  Pointer = 3,  // hand
  Text = 4,     // I-beam
};

// One value per key, numbered by name. The gaps (14, 16, 20-27, 30, 32, 34, 38-42, 75, 78,
// 93, 112, 113, 117, 120-122) are reserved for keys that the back end never produces; they
// keep the numbers of the other keys stable.
enum class Key : int {
  None = 0,  // any key without a value of its own
  Digit0 = 1,
  Digit1 = 2,
  Digit2 = 3,
  Digit3 = 4,
  Digit4 = 5,
  Digit5 = 6,
  Digit6 = 7,
  Digit7 = 8,
  Digit8 = 9,
  Digit9 = 10,
  A = 11,
  Alt = 12,    // left Alt
  AltGr = 13,  // right Alt
  B = 15,
  Backslash = 17,
  Backspace = 18,
  Backtick = 19,
  C = 28,
  CapsLock = 29,
  CloseBrace = 31,  // ]
  Comma = 33,
  D = 35,
  Delete = 36,
  Down = 37,
  E = 43,
  End = 44,
  Enter = 45,
  Equals = 46,
  Escape = 47,
  F = 48,
  F1 = 49,
  F2 = 50,
  F3 = 51,
  F4 = 52,
  F5 = 53,
  F6 = 54,
  F7 = 55,
  F8 = 56,
  F9 = 57,
  F10 = 58,
  F11 = 59,
  F12 = 60,
  FullStop = 61,
  G = 62,
  H = 63,
  Home = 64,
  I = 65,
  Insert = 66,
  J = 67,
  K = 68,
  L = 69,
  Left = 70,
  LeftControl = 71,
  LeftShift = 72,
  LeftWin = 73,
  M = 74,
  Minus = 76,
  N = 77,
  O = 79,
  OpenBrace = 80,  // [
  P = 81,
  Pad0 = 82,
  Pad1 = 83,
  Pad2 = 84,
  Pad3 = 85,
  Pad4 = 86,
  Pad5 = 87,
  Pad6 = 88,
  Pad7 = 89,
  Pad8 = 90,
  Pad9 = 91,
  PadAsterisk = 92,
  PadEnter = 94,
  PadEquals = 95,
  PadMinus = 96,
  PadPlus = 97,
  PadSlash = 98,
  PageDown = 99,
  PageUp = 100,
  Pause = 101,
  PrintScreen = 102,
  Q = 103,
  Quote = 104,
  R = 105,
  Right = 106,
  RightControl = 107,
  RightShift = 108,
  RightWin = 109,
  S = 110,
  ScrollLock = 111,
  Semicolon = 114,
  Slash = 115,
  Space = 116,
  T = 118,
  Tab = 119,
  U = 123,
  Up = 124,
  V = 125,
  VolumeDown = 126,
  VolumeUp = 127,
  W = 128,
  X = 129,
  Y = 130,
  Z = 131,
};

// The four directions of a gamepad's d-pad and stick.
enum class PadDirection : int {
  Up = 0,
  Left = 1,
  Down = 2,
  Right = 3,
};

// What every event record starts with: the back end's clock in seconds (its millisecond
// tick count times 0.001). The records are plain values; Event below holds any one of them.
struct StampedEvent {
  double StampInSeconds = 0;

  StampedEvent() = default;
  explicit StampedEvent(double stamp) : StampInSeconds(stamp) {}

  double Stamp() const { return StampInSeconds; }
};

// A key was pressed (also on auto-repeat).
struct KeyDownEvent : StampedEvent {
  ui::Key Key = Key::None;
  KeyModifier Modifiers = KeyModifier::None;
  // A press the system repeats while the key is held; switches act on the first only.
  bool Repeat = false;
  // The gamepad direction the press stands for, when a push on a pad made it (see PadPress).
  std::optional<PadDirection> Pad;

  KeyDownEvent() = default;
  KeyDownEvent(double stamp, ui::Key key, KeyModifier modifiers, bool repeat = false)
      : StampedEvent(stamp), Key(key), Modifiers(modifiers), Repeat(repeat) {}
};

struct KeyUpEvent : StampedEvent {
  ui::Key Key = Key::None;
  KeyModifier Modifiers = KeyModifier::None;

  KeyUpEvent() = default;
  KeyUpEvent(double stamp, ui::Key key, KeyModifier modifiers)
      : StampedEvent(stamp), Key(key), Modifiers(modifiers) {}
};

// One character of text input.
struct TextInputEvent : StampedEvent {
  char32_t Character = 0;

  TextInputEvent() = default;
  TextInputEvent(double stamp, char32_t character) : StampedEvent(stamp), Character(character) {}
};

// What the mouse records start with; X and Y are window pixels.
struct MouseEvent : StampedEvent {
  float X = 0;
  float Y = 0;

  MouseEvent() = default;
  MouseEvent(double stamp, float x, float y) : StampedEvent(stamp), X(x), Y(y) {}

  geom::PointF32 Pos() const { return geom::PointF32{X, Y}; }
};

// The mouse moved (MouseWheel 0), or the wheel turned: then MouseWheel is the number of
// vertical wheel steps and the position is the last known mouse position.
struct MouseMoveEvent : MouseEvent {
  float MouseWheel = 0;
  // False for a report of the position the pointer already had: the first one (a window
  // appearing under a resting pointer), the pointer coming back in where it left, a wheel
  // turn. Only a pointer that moved should change a choice.
  bool Moved = true;

  MouseMoveEvent() = default;
  MouseMoveEvent(double stamp, float x, float y, float wheel = 0, bool moved = true)
      : MouseEvent(stamp, x, y), MouseWheel(wheel), Moved(moved) {}
};

struct MouseButtonDownEvent : MouseEvent {
  MouseButton Button = MouseButton::None;

  MouseButtonDownEvent() = default;
  MouseButtonDownEvent(double stamp, float x, float y, MouseButton button)
      : MouseEvent(stamp, x, y), Button(button) {}
};

struct MouseButtonUpEvent : MouseEvent {
  MouseButton Button = MouseButton::None;

  MouseButtonUpEvent() = default;
  MouseButtonUpEvent(double stamp, float x, float y, MouseButton button)
      : MouseEvent(stamp, x, y), Button(button) {}
};

// The mouse entered the window.
struct MouseEnterEvent : MouseEvent {
  using MouseEvent::MouseEvent;
};

// The mouse left the window.
struct MouseLeaveEvent : MouseEvent {
  using MouseEvent::MouseEvent;
};

// The user asked to close the window. The main loop ends on it; no control sees it.
struct DisplayCloseEvent : StampedEvent {
  using StampedEvent::StampedEvent;
};

// The window was moved; Bounds is its rectangle on the desktop.
struct DisplayMoveEvent : StampedEvent {
  geom::RectangleF32 Bounds;

  DisplayMoveEvent() = default;
  DisplayMoveEvent(double stamp, geom::RectangleF32 bounds) : StampedEvent(stamp), Bounds(bounds) {}
};

// The window was resized; Bounds is its rectangle on the desktop.
struct DisplayResizeEvent : StampedEvent {
  geom::RectangleF32 Bounds;

  DisplayResizeEvent() = default;
  DisplayResizeEvent(double stamp, geom::RectangleF32 bounds)
      : StampedEvent(stamp), Bounds(bounds) {}
};

// The window lost the keyboard focus: the player turned to another window.
struct DisplayFocusLostEvent : StampedEvent {
  using StampedEvent::StampedEvent;
};

// A refresh was requested through Renderer::Refresh.
struct RefreshEvent : StampedEvent {
  using StampedEvent::StampedEvent;
};

// Any one event: receivers pick the records they react to with std::get_if or std::visit.
using Event =
    std::variant<KeyDownEvent, KeyUpEvent, TextInputEvent, MouseMoveEvent, MouseButtonDownEvent,
                 MouseButtonUpEvent, MouseEnterEvent, MouseLeaveEvent, DisplayCloseEvent,
                 DisplayMoveEvent, DisplayResizeEvent, DisplayFocusLostEvent, RefreshEvent>;

// What the renderer's event pump delivers translated events to (the main loop's context).
class EventTarget {
 public:
  virtual ~EventTarget() = default;
  virtual void Handle(const Event& event) = 0;
};

}  // namespace ulmix::ui
