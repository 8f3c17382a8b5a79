/*
 * Feeds mouse events to a debug overlay and compares the renderer calls it then makes. The fixture
 * arranges a panel with two labels and an overlay over that panel. Each test moves the pointer
 * through Handle, which updates the hover tree, and most then render, which turns that tree into
 * name boxes and outlines. Expected positions follow from the arranged bounds and from glyphs 8
 * wide and 16 high.
 */
#include "ulmix/ui/debug_overlay.h"

#include <gtest/gtest.h>

#include "ulmix/ui/context_fixture_test.h"
#include "ulmix/ui/label.h"
#include "ulmix/ui/stack_panel.h"

namespace ulmix::ui {
namespace {

using testing::FillRectangleCall;
using testing::RectangleCall;
using testing::TextTextureCall;

// Names are expected in white on black boxes, the innermost control outlined in red and its parent
// in blue.
constexpr ulmix::Color kWhite{255, 255, 255, 255};
constexpr ulmix::Color kBlack{0, 0, 0, 255};
constexpr ulmix::Color kBlue{0, 0, 255, 255};
constexpr ulmix::Color kRed{255, 0, 0, 255};

// A vertical panel of 100 x 100 with two labels of 20 pixels (font height 16 plus a padding
// of 2 on top and bottom) at its top.
class DebugOverlayTest : public ContextTest {
 protected:
  // The fonts are registered before arranging because a label's height comes from its font: 2 + 16
  // + 2 = 20, which puts the labels at y 0 to 20 and 20 to 40.
  void SetUp() override {
    RegisterFont("default");
    RegisterFont("debug");
    for (auto* label : {&first_, &second_}) {
      *label = BuildLabel([](Label& l) {
        l.Text = "x";
        l.TextPadding.Top = Length{2};
        l.TextPadding.Bottom = Length{2};
      });
      panel_->AddChild(*label);
    }
    panel_->Arrange(*ctx_, geom::RectF32(0, 0, 100, 100), {0, 0}, nullptr);
    overlay_->Arrange(*ctx_, geom::RectF32(0, 0, 100, 100), {0, 0}, nullptr);
  }

  // Drops earlier calls first, so that a test compares the calls of this one render.
  void RenderOverlay() {
    renderer_.ClearCalls();
    overlay_->Render(*ctx_);
  }

  std::shared_ptr<Label> first_;
  std::shared_ptr<Label> second_;
  // Declared before the overlay, whose initialiser reads it: members are initialised in order of
  // declaration.
  std::shared_ptr<StackPanel> panel_ = std::make_shared<StackPanel>();
  std::shared_ptr<DebugOverlay> overlay_ = std::make_shared<DebugOverlay>(panel_);
};

TEST_F(DebugOverlayTest, NamesTheControlsUnderThePointerAndOutlinesTheInnermost) {
  // y 30 falls in the second label. The overlay watches the move without reporting it as handled.
  EXPECT_FALSE(overlay_->Handle(*ctx_, MouseMoveEvent(0, 50, 30, 0)));
  RenderOverlay();

  // "StackPanel" is 80 pixels wide, so the label's name starts 80 + 8 further right.
  const auto names = renderer_.CallsOf<TextTextureCall>();
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[0].Text, "StackPanel");
  EXPECT_EQ(names[0].Color, kWhite);
  EXPECT_EQ(names[1].Text, "Label");
  EXPECT_EQ(renderer_.CallsOf<FillRectangleCall>(),
            (std::vector{FillRectangleCall{geom::RectF32(4, 4, 84, 20), kBlack},
                         FillRectangleCall{geom::RectF32(92, 4, 132, 20), kBlack}}));
  EXPECT_EQ(renderer_.CallsOf<RectangleCall>(),
            (std::vector{RectangleCall{geom::RectF32(0, 0, 100, 100), kBlue, 1},
                         RectangleCall{second_->Bounds(), kRed, 1}}));
  EXPECT_EQ(renderer_.Destroyed().DestroyedTextures.size(), 2u)
      << "the name textures live for one frame";
}

TEST_F(DebugOverlayTest, HoverTreeFollowsThePointer) {
  overlay_->Handle(*ctx_, MouseMoveEvent(0, 50, 10, 0));
  const ControlNode* root = overlay_->HoverNodes();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->Parent, nullptr);
  ASSERT_EQ(root->Children.size(), 1u);
  EXPECT_EQ(root->Children[0]->Bounds, first_->Bounds());
  EXPECT_EQ(root->Children[0]->Parent, root);

  // y 80 is below both labels, which end at 40, so the panel alone is hit. The root is fetched
  // anew after this move.
  overlay_->Handle(*ctx_, MouseMoveEvent(0, 50, 80, 0));
  ASSERT_NE(overlay_->HoverNodes(), nullptr);
  EXPECT_TRUE(overlay_->HoverNodes()->Children.empty());
  RenderOverlay();
  EXPECT_EQ(renderer_.CallsOf<RectangleCall>(),
            (std::vector{RectangleCall{geom::RectF32(0, 0, 100, 100), kRed, 1}}))
      << "a lone root has no parent to outline";
}

TEST_F(DebugOverlayTest, DrawsNothingOutsideTheRootOrAfterThePointerLeft) {
  overlay_->Handle(*ctx_, MouseMoveEvent(0, 100, 50, 0));
  RenderOverlay();
  EXPECT_TRUE(renderer_.Calls().empty()) << "the root's far edge is outside it";

  // Hovering the first label gives the leave event a hover tree to drop.
  overlay_->Handle(*ctx_, MouseMoveEvent(0, 50, 10, 0));
  overlay_->Handle(*ctx_, MouseLeaveEvent{});
  RenderOverlay();
  EXPECT_TRUE(renderer_.Calls().empty());
}

TEST_F(DebugOverlayTest, SiblingsUnderThePointerGoOnRowsOfTheirOwn) {
  // Two overlapping children of a container: both contain the pointer.
  auto a = std::make_shared<ControlBase>();
  auto b = std::make_shared<ControlBase>();
  auto container = std::make_shared<ContainerBase>();
  container->AddChild(a);
  container->AddChild(b);
  container->Arrange(*ctx_, geom::RectF32(0, 0, 100, 100), {0, 0}, nullptr);
  auto overlay = std::make_shared<DebugOverlay>(container);
  overlay->Handle(*ctx_, MouseMoveEvent(0, 10, 10, 0));
  // RenderOverlay draws the fixture's overlay, so its steps are repeated here for the local one.
  renderer_.ClearCalls();
  overlay->Render(*ctx_);

  // "ContainerBase" is 104 wide; children start at 4 + 104 + 8 = 116, the second one row of
  // 16 plus the margin of 8 lower.
  const auto fills = renderer_.CallsOf<FillRectangleCall>();
  ASSERT_EQ(fills.size(), 3u);
  EXPECT_EQ(fills[1].Rectangle.Min, (geom::PointF32{116, 4}));
  EXPECT_EQ(fills[2].Rectangle.Min, (geom::PointF32{116, 28}));
}

TEST_F(DebugOverlayTest, DrawsNothingWithoutTheDebugFont) {
  // The fonts go after SetUp has arranged the labels, so the pointer still has targets; without
  // the font even the outlines are left out.
  ctx_->Fonts().Clear();
  overlay_->Handle(*ctx_, MouseMoveEvent(0, 50, 10, 0));
  RenderOverlay();
  EXPECT_TRUE(renderer_.Calls().empty());
}

}  // namespace
}  // namespace ulmix::ui
