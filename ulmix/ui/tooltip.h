#pragma once

#include <string>

#include "ulmix/ui/overlays.h"

namespace ulmix::ui {

// The run's one tooltip: a small box beside the pointer with the text that a control under
// the pointer asked for (Context::ShowTooltip). The main loop shows and hides it.
class Tooltip : public ControlBase {
 public:
  // Empty means no tooltip.
  std::string Text;

  // The tooltip never handles events.
  bool Handle(Context& ctx, const Event& event) override;
  // Opens below and right of the pointer, flipping left or up where the box would leave
  // the bounds.
  void Render(Context& ctx) override;

  // Font.Name, or the style's tooltip font when it is empty.
  std::string FontName(Context& ctx) const;
};

}  // namespace ulmix::ui
