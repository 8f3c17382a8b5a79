#pragma once

#include <string>
#include <utility>
#include <vector>

#include "geom/point.h"
#include "geom/rectangle.h"

namespace ulmix::ui {

// Where text drawn at x sits: x is its left edge, its middle or its right edge.
enum HorizontalAlignment : int {
  HorizontalAlignmentLeft = 0,
  HorizontalAlignmentCenter = 1,
  HorizontalAlignmentRight = 2,
};

enum MouseButton : int {
  MouseButtonNone = 0,
  MouseButtonLeft = 1,
  MouseButtonRight = 2,
  MouseButtonMiddle = 3,
};

// A bit set. The value 1 is no modifier at all.
enum KeyModifier : int {
  KeyModifierNone = 0,
  KeyModifierShift = 2,
  KeyModifierControl = 4,
  KeyModifierAlt = 8,
  KeyModifierOSCommand = 16,  // the system key
};

constexpr KeyModifier operator|(KeyModifier a, KeyModifier b) {
  return static_cast<KeyModifier>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr KeyModifier operator&(KeyModifier a, KeyModifier b) {
  return static_cast<KeyModifier>(static_cast<int>(a) & static_cast<int>(b));
}

// The back end resets the cursor to MouseCursorDefault for every event it handles, so a
// control that wants another cursor sets it again while handling each mouse event.
enum MouseCursor : int {
  MouseCursorNone = 0,
  MouseCursorDefault = 1,  // arrow
  MouseCursorNotAllowed = 2,
  MouseCursorPointer = 3,  // hand
  MouseCursorText = 4,     // I-beam
};

// One value per key, numbered by name. The gaps (14, 16, 20-27, 30, 32, 34, 38-42, 75, 78,
// 93, 112, 113, 117, 120-122) are reserved for keys that the back end never produces; they
// keep the numbers of the other keys stable.
enum Key : int {
  KeyNone = 0,  // any key without a value of its own
  Key0 = 1,
  Key1 = 2,
  Key2 = 3,
  Key3 = 4,
  Key4 = 5,
  Key5 = 6,
  Key6 = 7,
  Key7 = 8,
  Key8 = 9,
  Key9 = 10,
  KeyA = 11,
  KeyAlt = 12,    // left Alt
  KeyAltGr = 13,  // right Alt
  KeyB = 15,
  KeyBackslash = 17,
  KeyBackspace = 18,
  KeyBacktick = 19,
  KeyC = 28,
  KeyCapsLock = 29,
  KeyCloseBrace = 31,  // ]
  KeyComma = 33,
  KeyD = 35,
  KeyDelete = 36,
  KeyDown = 37,
  KeyE = 43,
  KeyEnd = 44,
  KeyEnter = 45,
  KeyEquals = 46,
  KeyEscape = 47,
  KeyF = 48,
  KeyF1 = 49,
  KeyF2 = 50,
  KeyF3 = 51,
  KeyF4 = 52,
  KeyF5 = 53,
  KeyF6 = 54,
  KeyF7 = 55,
  KeyF8 = 56,
  KeyF9 = 57,
  KeyF10 = 58,
  KeyF11 = 59,
  KeyF12 = 60,
  KeyFullStop = 61,
  KeyG = 62,
  KeyH = 63,
  KeyHome = 64,
  KeyI = 65,
  KeyInsert = 66,
  KeyJ = 67,
  KeyK = 68,
  KeyL = 69,
  KeyLeft = 70,
  KeyLeftControl = 71,
  KeyLeftShift = 72,
  KeyLeftWin = 73,
  KeyM = 74,
  KeyMinus = 76,
  KeyN = 77,
  KeyO = 79,
  KeyOpenBrace = 80,  // [
  KeyP = 81,
  KeyPad0 = 82,
  KeyPad1 = 83,
  KeyPad2 = 84,
  KeyPad3 = 85,
  KeyPad4 = 86,
  KeyPad5 = 87,
  KeyPad6 = 88,
  KeyPad7 = 89,
  KeyPad8 = 90,
  KeyPad9 = 91,
  KeyPadAsterisk = 92,
  KeyPadEnter = 94,
  KeyPadEquals = 95,
  KeyPadMinus = 96,
  KeyPadPlus = 97,
  KeyPadSlash = 98,
  KeyPageDown = 99,
  KeyPageUp = 100,
  KeyPause = 101,
  KeyPrintScreen = 102,
  KeyQ = 103,
  KeyQuote = 104,
  KeyR = 105,
  KeyRight = 106,
  KeyRightControl = 107,
  KeyRightShift = 108,
  KeyRightWin = 109,
  KeyS = 110,
  KeyScrollLock = 111,
  KeySemicolon = 114,
  KeySlash = 115,
  KeySpace = 116,
  KeyT = 118,
  KeyTab = 119,
  KeyU = 123,
  KeyUp = 124,
  KeyV = 125,
  KeyVolumeDown = 126,
  KeyVolumeUp = 127,
  KeyW = 128,
  KeyX = 129,
  KeyY = 130,
  KeyZ = 131,
};

// Every event record derives from EventBase; receivers tell the records apart by their
// concrete type with dynamic_cast. The stamp is the back end's clock in seconds (its
// millisecond tick count times 0.001).
struct EventBase {
  double StampInSeconds = 0;

  EventBase() = default;
  explicit EventBase(double stamp) : StampInSeconds(stamp) {}
  virtual ~EventBase() = default;

  double Stamp() const { return StampInSeconds; }
};

// The name the controls' operations use for "any event".
using Event = EventBase;

// A key was pressed (also on auto-repeat).
struct KeyDownEvent : EventBase {
  ui::Key Key = KeyNone;
  KeyModifier Modifiers = KeyModifierNone;
  // A press the system repeats while the key is held; switches act on the first only.
  bool Repeat = false;

  KeyDownEvent() = default;
  KeyDownEvent(double stamp, ui::Key key, KeyModifier modifiers, bool repeat = false)
      : EventBase(stamp), Key(key), Modifiers(modifiers), Repeat(repeat) {}
};

struct KeyUpEvent : EventBase {
  ui::Key Key = KeyNone;
  KeyModifier Modifiers = KeyModifierNone;

  KeyUpEvent() = default;
  KeyUpEvent(double stamp, ui::Key key, KeyModifier modifiers)
      : EventBase(stamp), Key(key), Modifiers(modifiers) {}
};

// One character of text input.
struct TextInputEvent : EventBase {
  char32_t Character = 0;

  TextInputEvent() = default;
  TextInputEvent(double stamp, char32_t character) : EventBase(stamp), Character(character) {}
};

// The base of the mouse events; X and Y are window pixels.
struct MouseEvent : EventBase {
  float X = 0;
  float Y = 0;

  MouseEvent() = default;
  MouseEvent(double stamp, float x, float y) : EventBase(stamp), X(x), Y(y) {}

  geom::PointF32 Pos() const { return geom::PointF32{X, Y}; }
};

// The mouse moved (MouseWheel 0), or the wheel turned: then MouseWheel is the number of
// vertical wheel steps and the position is the last known mouse position.
struct MouseMoveEvent : MouseEvent {
  float MouseWheel = 0;

  MouseMoveEvent() = default;
  MouseMoveEvent(double stamp, float x, float y, float wheel = 0)
      : MouseEvent(stamp, x, y), MouseWheel(wheel) {}
};

struct MouseButtonDownEvent : MouseEvent {
  MouseButton Button = MouseButtonNone;

  MouseButtonDownEvent() = default;
  MouseButtonDownEvent(double stamp, float x, float y, MouseButton button)
      : MouseEvent(stamp, x, y), Button(button) {}
};

struct MouseButtonUpEvent : MouseEvent {
  MouseButton Button = MouseButtonNone;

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
struct DisplayCloseEvent : EventBase {
  using EventBase::EventBase;
};

// The window was moved; Bounds is its rectangle on the desktop.
struct DisplayMoveEvent : EventBase {
  geom::RectangleF32 Bounds;

  DisplayMoveEvent() = default;
  DisplayMoveEvent(double stamp, geom::RectangleF32 bounds) : EventBase(stamp), Bounds(bounds) {}
};

// The window was resized; Bounds is its rectangle on the desktop.
struct DisplayResizeEvent : EventBase {
  geom::RectangleF32 Bounds;

  DisplayResizeEvent() = default;
  DisplayResizeEvent(double stamp, geom::RectangleF32 bounds) : EventBase(stamp), Bounds(bounds) {}
};

// The window lost the keyboard focus: the player turned to another window.
struct DisplayFocusLostEvent : EventBase {
  using EventBase::EventBase;
};

// The drag-and-drop display events come from an optional platform hook; the game installs
// none, so they never occur in it.
struct DisplayDragEnterEvent : EventBase {
  float X = 0;
  float Y = 0;
  std::vector<std::string> Files;

  DisplayDragEnterEvent() = default;
  DisplayDragEnterEvent(double stamp, float x, float y, std::vector<std::string> files)
      : EventBase(stamp), X(x), Y(y), Files(std::move(files)) {}

  geom::PointF32 Pos() const { return geom::PointF32{X, Y}; }
};

struct DisplayDragMoveEvent : EventBase {
  float X = 0;
  float Y = 0;

  DisplayDragMoveEvent() = default;
  DisplayDragMoveEvent(double stamp, float x, float y) : EventBase(stamp), X(x), Y(y) {}

  geom::PointF32 Pos() const { return geom::PointF32{X, Y}; }
};

struct DisplayDragLeaveEvent : EventBase {
  using EventBase::EventBase;
};

struct DisplayDropEvent : EventBase {
  float X = 0;
  float Y = 0;
  std::vector<std::string> Files;

  DisplayDropEvent() = default;
  DisplayDropEvent(double stamp, float x, float y, std::vector<std::string> files)
      : EventBase(stamp), X(x), Y(y), Files(std::move(files)) {}

  geom::PointF32 Pos() const { return geom::PointF32{X, Y}; }
};

// A refresh was requested through Renderer::Refresh.
struct RefreshEvent : EventBase {
  using EventBase::EventBase;
};

// What the renderer's event pump delivers translated events to (the main loop's context).
class EventTarget {
 public:
  virtual ~EventTarget() = default;
  virtual void Handle(const EventBase& event) = 0;
};

}  // namespace ulmix::ui
