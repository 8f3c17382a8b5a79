#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "ulmix/error.h"

namespace ulmix {

using Action = std::function<void()>;
using ActionErr = std::function<Status()>;

// An action that runs the procedure and reports success.
inline ActionErr Err(Action action) {
  return [action = std::move(action)]() -> Status {
    action();
    return {};
  };
}

// An ordered list of clean-up actions.
struct Actions {
  std::vector<ActionErr> List;

  void Add(ActionErr action) { List.push_back(std::move(action)); }
  // Runs every action in list order; their errors are ignored, so one failing clean-up
  // does not keep the others from running.
  void Do() const {
    for (const ActionErr& action : List) static_cast<void>(action());
  }
};

}  // namespace ulmix
