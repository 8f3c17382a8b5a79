#pragma once

#include <variant>

#include "geom/point.h"
#include "ulmix/handler_list.h"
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

// One of the reports of a control.
using Notification =
    std::variant<ControlClickedArgs, DragStartedArgs, DragMovedArgs, DragEndedArgs>;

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
