#pragma once

#include <variant>

#include "geom/point.h"
#include "ulmix/handler_list.h"
#include "ulmix/ui/events.h"

namespace ulmix::ui {

class Context;

// What a control reports to its owners. Drag points are in the control's coordinates
// (the window point minus the control's offset); a click position is in window coordinates.
struct ControlClickedEvent {
  geom::PointF32 Position;
  MouseButton Button = MouseButton::None;
};

struct DragStartedEvent {
  geom::PointF32 Start;
};

struct DragMovedEvent {
  geom::PointF32 Start;
  geom::PointF32 Current;
};

struct DragEndedEvent {
  geom::PointF32 Start;
  geom::PointF32 End;
};

// One of the reports of a control.
using Notification =
    std::variant<ControlClickedEvent, DragStartedEvent, DragMovedEvent, DragEndedEvent>;

// The handlers of one of a control's reports, called with the context of the notification.
template <typename Args>
using NotificationHandlers = HandlerList<Context&, const Args&>;

// Something that passes a notification on; the result says whether anybody listened.
class Notifier {
 public:
  virtual ~Notifier() = default;
  virtual bool Notify(Context& ctx, const Notification& notification) = 0;
};

}  // namespace ulmix::ui
