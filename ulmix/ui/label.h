#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ulmix/color.h"
#include "ulmix/ui/control.h"
#include "ulmix/ui/text_measure_key.h"

namespace ulmix::ui {

// What a label does with text wider than itself.
enum class TextOverflow : int {
  None = 0,      // drawn whole
  Ellipsis = 1,  // shortened to fit, ending in "..."
};

// One line of text in the control's font, colour and alignment, inside its text padding.
// A label whose font is not registered measures (0, 0) and draws only its background.
class Label : public ControlBase {
 public:
  std::string Text;
  ui::TextOverflow TextOverflow = TextOverflow::None;
  // When set, the text is drawn in this colour one pixel right and down first.
  OptionalColor DropShadow;

  // The size of the text in one line plus the padding, whatever is offered; cached per font
  // name and text.
  geom::PointF32 DesiredSize(Context& ctx, geom::PointF32 size) override;
  void Render(Context& ctx) override;

 protected:
  // The anchor of the text: the top of the padding-inset bounds, at their left edge, middle
  // or right edge after the alignment.
  geom::PointF32 TextPosition(Context& ctx) const;

  geom::PointF32 desired_;
  TextMeasureKey desiredKey_;

 private:
  // Text with an ellipsis, cached per font name, text and bounds width.
  const std::string& FittedText(ui::Font& font, const std::string& fontName);

  std::string fitted_;
  TextMeasureKey fittedKey_;
};

// A new label, handed to `configure` before it is returned.
std::shared_ptr<Label> BuildLabel(const std::function<void(Label&)>& configure);

}  // namespace ulmix::ui
