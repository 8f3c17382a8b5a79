/*
 * Finds the controls under the pointer and draws their names as a tree. Each mouse move rebuilds a
 * tree of nodes holding copied names and bounds, and `Render` draws from that tree alone, so it
 * shows the layout as it was at the last move.
 */
#include "ulmix/ui/debug_overlay.h"

#include <utility>

#include "ulmix/ui/context.h"
#include "ulmix/ui/fonts.h"
#include "ulmix/ui/renderer.h"
#include "ulmix/ui/style.h"
#include "ulmix/ui/texture.h"

namespace ulmix::ui {
namespace {

// Draws the hover tree as rows of names; `lastY` is the row of the name drawn last, shared by
// the whole drawing, so that a child never lands on a row that is taken.
class HoverTreeDrawing {
 public:
  explicit HoverTreeDrawing(Context& ctx) : ctx_(ctx), margin_(ctx.Style().Dimensions.Margin) {}

  void DrawNode(float x, float y, const ControlNode* node) {
    if (node == nullptr) {
      return;
    }
    static const ulmix::Color kWhite{255, 255, 255, 255};
    static const ulmix::Color kBlack{0, 0, 0, 255};
    constexpr ulmix::Color kParentOutline = ColorConstant("#0000ff");
    constexpr ulmix::Color kInnermostOutline = ColorConstant("#ff0000");

    // Without a label texture the node is skipped together with its whole subtree.
    auto name = ctx_.Fonts().TextTexture("debug", kWhite, node->Name);
    if (!name) {
      return;
    }
    Texture& texture = **name;
    const auto w = static_cast<float>(texture.Width());
    const auto h = static_cast<float>(texture.Height());
    Renderer& renderer = ctx_.Renderer();
    renderer.FillRectangle(geom::RectF32(x, y, x + w, y + h), kBlack);
    renderer.DrawTexturePoint(texture, {x, y});
    // Only a node without children is outlined, and overlapping siblings can yield several. The
    // parent comes first, so red stays visible where both rectangles coincide.
    if (node->Children.empty()) {
      if (node->Parent != nullptr) {
        renderer.Rectangle(node->Parent->Bounds, kParentOutline, 1);
      }
      renderer.Rectangle(node->Bounds, kInnermostOutline, 1);
    }
    const float childX = x + w + margin_;
    float rowY = y;
    for (const auto& child : node->Children) {
      if (rowY == lastY_) {
        rowY = lastY_ + h;
      }
      DrawNode(childX, rowY, child.get());
      lastY_ = rowY;
      rowY += h + margin_;
    }
  }

 private:
  Context& ctx_;
  float margin_;
  float lastY_ = 0;
};

}  // namespace

std::unique_ptr<ControlNode> CreateHoverNodes(geom::PointF32 point, const Control& control) {
  const geom::RectangleF32 bounds = control.Bounds();
  // A miss prunes the subtree: a child reaching beyond its parent's bounds is not found there.
  if (!point.In(bounds)) {
    return nullptr;
  }
  auto node = std::make_unique<ControlNode>();
  node->Name = control.TypeName();
  node->Bounds = bounds;
  for (const ControlPtr& child : control.ChildControls()) {
    if (auto childNode = CreateHoverNodes(point, *child)) {
      // The nodes live on the heap, so this pointer stays valid when the owning pointers are
      // moved.
      childNode->Parent = node.get();
      node->Children.push_back(std::move(childNode));
    }
  }
  return node;
}

DebugOverlay::DebugOverlay(ControlPtr root) : root_(std::move(root)) {}

bool DebugOverlay::Handle(Context&, const Event& event) {
  if (const auto* move = std::get_if<MouseMoveEvent>(&event)) {
    hoverNodes_ = CreateHoverNodes({move->X, move->Y}, *root_);
  } else if (std::holds_alternative<MouseLeaveEvent>(event)) {
    hoverNodes_.reset();
  }
  return false;
}

void DebugOverlay::Render(Context& ctx) {
  // Without a tree the null check in `DrawNode` ends the drawing at once.
  HoverTreeDrawing(ctx).DrawNode(4, 4, hoverNodes_.get());
}

}  // namespace ulmix::ui
