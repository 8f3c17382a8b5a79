#include "ulmix/events.h"

#include <utility>
#include <vector>

namespace ulmix {

unsigned Events::AddHandler(EventFn handler) {
  unsigned id = nextID_++;
  events_.emplace(id, std::move(handler));
  return id;
}

bool Events::Notify(const std::any& value) const {
  // A handler may register further handlers on this list while it runs; they are called
  // from the next notification on, and the map is not changed under the loop.
  std::vector<EventFn> handlers;
  handlers.reserve(events_.size());
  for (const auto& [id, handler] : events_) handlers.push_back(handler);
  for (const EventFn& handler : handlers) handler(value);
  return !handlers.empty();
}

}  // namespace ulmix
