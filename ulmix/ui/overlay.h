#pragma once

namespace ulmix::ui {

// What a control offers besides the Control operations to be put on the overlay stack: the
// stack tells it when it becomes visible and when it becomes hidden. Any control that also
// derives from Overlay can serve as one (the stack finds out with dynamic_cast).
class Overlay {
 public:
  virtual ~Overlay() = default;
  virtual void Hidden() = 0;
  virtual void Shown() = 0;
};

}  // namespace ulmix::ui
