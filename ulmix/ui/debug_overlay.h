#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ulmix/ui/control.h"
#include "ulmix/ui/overlays.h"

namespace ulmix::ui {

// One control under the pointer in the debug overlay's hover tree.
struct ControlNode {
  std::string Name;  // the control's type name
  geom::RectangleF32 Bounds;
  const ControlNode* Parent = nullptr;
  std::vector<std::unique_ptr<ControlNode>> Children;
};

// The tree of the controls of `control`'s tree whose bounds contain `point` (in window
// coordinates, no offset applied); null when not even `control` contains it.
std::unique_ptr<ControlNode> CreateHoverNodes(geom::PointF32 point, const Control& control);

// The inspection overlay: names the controls under the pointer, white on black, from the
// outermost to the innermost, and outlines the innermost in red and its parent in blue. It
// draws the labels with the font "debug".
class DebugOverlay : public ControlBase {
 public:
  explicit DebugOverlay(ControlPtr root);

  // Follows the pointer: a mouse move builds the hover tree anew, leaving the window clears
  // it. Never handles an event.
  bool Handle(Context& ctx, const Event& event) override;
  void Render(Context& ctx) override;

  // The controls under the pointer at the last mouse move; null when there are none.
  const ControlNode* HoverNodes() const { return hoverNodes_.get(); }

 private:
  ControlPtr root_;
  std::unique_ptr<ControlNode> hoverNodes_;
};

}  // namespace ulmix::ui
