// The event pump of the renderer: SDL events become the UI's event records.
#include <SDL.h>

#include <optional>

#include "ulmix/sdlui/keys.h"
#include "ulmix/sdlui/renderer.h"
#include "ulmix/sdlui/window_system.h"
#include "ulmix/utf8.h"

namespace ulmix::sdlui {
namespace {

double SecondsOf(Uint32 timestamp) {
  return timestamp * 0.001;
}

// The system cursor that shows `cursor`; none for MouseCursor::None, which leaves the
// cursor as it is.
std::optional<SDL_SystemCursor> SystemCursorOf(ui::MouseCursor cursor) {
  switch (cursor) {
    case ui::MouseCursor::Default:
      return SDL_SYSTEM_CURSOR_ARROW;
    case ui::MouseCursor::NotAllowed:
      return SDL_SYSTEM_CURSOR_NO;
    case ui::MouseCursor::Pointer:
      return SDL_SYSTEM_CURSOR_HAND;
    case ui::MouseCursor::Text:
      return SDL_SYSTEM_CURSOR_IBEAM;
    default:
      return std::nullopt;
  }
}

}  // namespace

bool Renderer::PushEvents(ui::EventTarget& target, ui::EventWait wait) {
  SDL_RenderPresent(Native());
  keptFrame_.reset();
  if (drawsIntoWindowBuffer_) keptFrame_ = OutputSize();
  return DeliverEvents(target, wait);
}

bool Renderer::KeepsLastFrame() const {
  return keptFrame_ && *keptFrame_ == OutputSize();
}

bool Renderer::AwaitEvents(ui::EventTarget& target) {
  return DeliverEvents(target, ui::EventWait::Block);
}

bool Renderer::DeliverEvents(ui::EventTarget& target, ui::EventWait wait) {
  ui::MouseCursor before = cursor_;
  SDL_Event event;
  bool took =
      wait == ui::EventWait::Block ? SDL_WaitEvent(&event) == 1 : SDL_PollEvent(&event) == 1;
  bool any = false;
  for (; took; took = SDL_PollEvent(&event) == 1) {
    any = true;
    // Handlers choose the cursor anew for every event they are given.
    cursor_ = ui::MouseCursor::Default;
    if (!Translate(event, target)) cursor_ = before;
  }
  if (any) {
    // Whatever the events were, the window system may have framed, moved or resized the
    // window meanwhile without SDL telling of it.
    system_ = AskWindowSystem(Window());
    ReportPlace(target, SecondsOf(SDL_GetTicks()));
  }
  if (cursor_ != before) ApplyCursor();
  return any;
}

void Renderer::ApplyCursor() {
  if (std::optional<SDL_SystemCursor> id = SystemCursorOf(cursor_)) {
    SDL_SetCursor(SystemCursor(*id));
  }
}

bool Renderer::Translate(const SDL_Event& event, ui::EventTarget& target) {
  double at = SecondsOf(event.common.timestamp);
  switch (event.type) {
    case SDL_MOUSEMOTION: {
      const geom::PointF32 to{static_cast<float>(event.motion.x),
                              static_cast<float>(event.motion.y)};
      const bool moved = knowsMouse_ && to != mouse_;
      mouse_ = to;
      knowsMouse_ = true;
      target.Handle(ui::MouseMoveEvent(at, mouse_.X, mouse_.Y, 0, moved));
      return true;
    }
    case SDL_MOUSEWHEEL:
      // A wheel event has no position of its own.
      target.Handle(
          ui::MouseMoveEvent(at, mouse_.X, mouse_.Y, static_cast<float>(event.wheel.y), false));
      return true;
    case SDL_MOUSEBUTTONDOWN:
      target.Handle(ui::MouseButtonDownEvent(at, static_cast<float>(event.button.x),
                                             static_cast<float>(event.button.y),
                                             MouseButtonOf(event.button.button)));
      return true;
    case SDL_MOUSEBUTTONUP:
      target.Handle(ui::MouseButtonUpEvent(at, static_cast<float>(event.button.x),
                                           static_cast<float>(event.button.y),
                                           MouseButtonOf(event.button.button)));
      return true;
    case SDL_KEYDOWN:
      target.Handle(ui::KeyDownEvent(at, KeyOf(event.key.keysym.sym),
                                     KeyModifiersOf(event.key.keysym.mod), event.key.repeat != 0));
      return true;
    case SDL_KEYUP:
      target.Handle(
          ui::KeyUpEvent(at, KeyOf(event.key.keysym.sym), KeyModifiersOf(event.key.keysym.mod)));
      return true;
    case SDL_TEXTINPUT:
      for (char32_t c : ulmix::DecodeUtf8(event.text.text))
        target.Handle(ui::TextInputEvent(at, c));
      return true;
    case SDL_WINDOWEVENT:
      return TranslateWindowEvent(event.window, target);
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      // The window's buffer may have gone with them.
      keptFrame_.reset();
      return false;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERAXISMOTION:
      return gamepads_.Translate(event, at, target);
    case SDL_QUIT:
      // SDL raises this for SIGINT and SIGTERM too; ending like a closed window lets the
      // game store its settings and remove its temporary fonts instead of ignoring the signal.
      target.Handle(ui::DisplayCloseEvent(at));
      return true;
    default:
      if (event.type != refresh_) return false;
      target.Handle(ui::RefreshEvent(at));
      return true;
  }
}

bool Renderer::TranslateWindowEvent(const SDL_WindowEvent& event, ui::EventTarget& target) {
  double at = SecondsOf(event.timestamp);
  switch (event.event) {
    case SDL_WINDOWEVENT_MOVED:
      system_ = AskWindowSystem(Window());
      ReportPlace(target, at);
      break;
    case SDL_WINDOWEVENT_RESIZED:
      target.Handle(ui::DisplayResizeEvent(at, WindowBounds()));
      break;
    case SDL_WINDOWEVENT_ENTER:
      target.Handle(ui::MouseEnterEvent(at, mouse_.X, mouse_.Y));
      break;
    case SDL_WINDOWEVENT_LEAVE:
      target.Handle(ui::MouseLeaveEvent(at, mouse_.X, mouse_.Y));
      break;
    case SDL_WINDOWEVENT_CLOSE:
      target.Handle(ui::DisplayCloseEvent(at));
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      target.Handle(ui::DisplayFocusLostEvent(at));
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // SDL makes the window's buffer anew, even when the size comes back to the last one
      // before the next present.
      keptFrame_.reset();
      return false;
    default:
      return false;
  }
  return true;
}

}  // namespace ulmix::sdlui
