/*
 * Wraps each handler in one that takes a std::any, from which it unpacks the context and state
 * that Notify packed together.
 */
#include "ulmix/ui/notifications.h"

namespace ulmix::ui {

unsigned Events::AddHandler(EventFn handler) {
  return handlers_.AddHandler([handler = std::move(handler)](const std::any& value) {
    const auto& args = std::any_cast<const EventArgs&>(value);
    handler(args.Context, args.State);
  });
}

bool Events::Notify(Context& ctx, const std::any& state) const {
  return handlers_.Notify(EventArgs{ctx, state});
}

}  // namespace ulmix::ui
