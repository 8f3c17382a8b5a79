#pragma once

#include <any>
#include <functional>
#include <unordered_map>

namespace ulmix {

using EventFn = std::function<void(const std::any& value)>;

// A list of handlers keyed by identifiers 0, 1, 2, ... that are never reused.
class Events {
 public:
  unsigned AddHandler(EventFn handler);
  // Calls every handler once with value, in no fixed order. True when at least one handler
  // is registered.
  bool Notify(const std::any& value) const;

 private:
  unsigned nextID_ = 0;
  std::unordered_map<unsigned, EventFn> events_;
};

}  // namespace ulmix
