#pragma once

#include <any>
#include <functional>
#include <utility>

#include "geom/point.h"
#include "ulmix/events.h"
#include "ulmix/ui/events.h"

namespace ulmix::ui {

class Context;

// What a control reports to its owners. Drag points are in the control's coordinates
// (the window point minus the control's offset); a click position is in window coordinates.
struct ControlClickedArgs {
  geom::PointF32 Position;
  MouseButton Button = MouseButton::None;
};

struct DragStartedArgs {
  geom::PointF32 Start;
};

struct DragMovedArgs {
  geom::PointF32 Start;
  geom::PointF32 Current;
};

struct DragEndedArgs {
  geom::PointF32 Start;
  geom::PointF32 End;
};

// Something that passes a notification on; the result says whether anybody listened.
class Notifier {
 public:
  virtual ~Notifier() = default;
  virtual bool Notify(Context& ctx, const std::any& state) = 0;
};

// What a notification list hands to each of its handlers.
struct EventArgs {
  ui::Context& Context;
  const std::any& State;
};

using EventFn = std::function<void(Context& ctx, const std::any& state)>;

// A list of handlers keyed by identifiers 0, 1, 2, ... that are never reused, each called
// with the context of the notification and its state.
class Events {
 public:
  unsigned AddHandler(EventFn handler);
  // Calls every handler once, in no fixed order. True when at least one handler is
  // registered, whatever the handlers did.
  bool Notify(Context& ctx, const std::any& state) const;

 private:
  // Its handlers receive the EventArgs of a notification.
  ulmix::Events handlers_;
};

// A list whose handlers receive one argument record. Only states of that record type reach
// them, because ControlBase::Notify routes states to the list of their type.
template <typename Args>
class TypedEvents : public Events {
 public:
  using Handler = std::function<void(Context& ctx, const Args& args)>;

  unsigned AddHandler(Handler handler) {
    return Events::AddHandler([handler = std::move(handler)](Context& ctx, const std::any& state) {
      handler(ctx, std::any_cast<const Args&>(state));
    });
  }
};

using ControlClickedEvents = TypedEvents<ControlClickedArgs>;
using DragStartedEvents = TypedEvents<DragStartedArgs>;
using DragMovedEvents = TypedEvents<DragMovedArgs>;
using DragEndedEvents = TypedEvents<DragEndedArgs>;

}  // namespace ulmix::ui
