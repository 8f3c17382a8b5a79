#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ulmix/ui/label.h"

namespace ulmix::ui {

// Text wrapped into lines at spaces to fit the control's width, with "\n" starting a new
// line. A word wider than the width keeps a line of its own. TextOverflow and DropShadow
// have no effect. A paragraph whose font is not registered measures (0, 0) and draws only
// its background.
class Paragraph : public Label {
 public:
  // As wide as offered, as high as the lines it wraps into at that width plus the padding;
  // cached per font name, text and width.
  geom::PointF32 DesiredSize(Context& ctx, geom::PointF32 size) override;
  // Draws the lines for the arranged width from the top of the padding-inset bounds down,
  // also past the bottom. The lines are wrapped again only when the width, the text or the
  // font name changes.
  void Render(Context& ctx) override;

  // The lines of Text for `width`: each "\n" ends a line (an empty one stays), and each line
  // is cut before the last space that lets it fit; the spaces at a cut are dropped.
  std::vector<std::string> SplitInLines(Context& ctx, float width) const;

 private:
  std::vector<std::string> lines_;
  TextMeasureKey linesKey_;
};

// A new paragraph, handed to `configure` before it is returned.
std::shared_ptr<Paragraph> BuildParagraph(const std::function<void(Paragraph&)>& configure);

}  // namespace ulmix::ui
