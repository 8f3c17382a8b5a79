#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace ulmix {

// The handlers registered for one kind of notification, each called with the arguments of
// the notification. A handler may add handlers to the list while it runs, and may even
// destroy the list (or the object that holds it): a notification calls the handlers that
// were registered when it began and keeps them alive until the last has returned.
template <typename... Args>
class HandlerList {
 public:
  using Handler = std::function<void(Args...)>;

  void AddHandler(Handler handler) {
    handlers_.push_back(std::make_shared<const Handler>(std::move(handler)));
  }

  // Calls every handler once, in the order they were added. True when at least one handler
  // is registered, whatever the handlers did.
  bool Notify(Args... args) const {
    const std::vector<std::shared_ptr<const Handler>> handlers = handlers_;
    for (const std::shared_ptr<const Handler>& handler : handlers) (*handler)(args...);
    return !handlers.empty();
  }

 private:
  std::vector<std::shared_ptr<const Handler>> handlers_;
};

}  // namespace ulmix
