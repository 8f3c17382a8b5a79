/*
 * Checks where the tooltip is drawn, when it is not drawn and which font name it picks, by
 * comparing the calls that a recording renderer collected. Most tests render a tooltip of their
 * own through the fixture; the last goes through the context's overlay stack, so that hovering and
 * clicking are covered too.
 */
#include "ulmix/ui/tooltip.h"

#include <gtest/gtest.h>

#include "ulmix/ui/context_fixture_test.h"
#include "ulmix/ui/overlays.h"

namespace ulmix::ui {
namespace {

using testing::FillRectangleCall;
using testing::RectangleCall;
using testing::TextCall;

class TooltipTest : public ContextTest {
 protected:
  void SetUp() override { RegisterFont("default"); }

  // Moves the pointer first, since Render reads its position from the context, and clears the
  // recorded calls last, so that only those of this Render are compared.
  void RenderWithPointerAt(geom::PointF32 pointer) {
    ctx_->Handle(MouseMoveEvent(0, pointer.X, pointer.Y, 0));
    tooltip_.Arrange(*ctx_, geom::RectF32(0, 0, 200, 100), {0, 0}, nullptr);
    renderer_.ClearCalls();
    tooltip_.Render(*ctx_);
  }

  Tooltip tooltip_;
};

TEST_F(TooltipTest, OpensBesideThePointerAndFlipsAtTheEdges) {
  // "abc" measures 24 x 16: the box is 24 + 2 + 12 = 38 wide and 16 + 2 + 4 = 22 high.
  struct Case {
    const char* Name;
    geom::PointF32 Pointer;
    geom::PointF32 Box;
  } cases[] = {
      {"below right", {10, 10}, {22, 22}},
      {"flips left at the right edge", {190, 10}, {140, 22}},
      {"flips up at the bottom", {10, 90}, {22, 56}},
      {"flips both in the corner", {190, 90}, {140, 56}},
      {"just fits", {150, 66}, {162, 78}},
  };
  // For the corner case, 190 + 12 + 38 = 240 passes 200, so x is 190 - 12 - 38 = 140; 90 + 12 + 22
  // = 124 passes 100, so y is 90 - 12 - 22 = 56. From {150, 66} the box ends exactly at 200 and
  // 100, which does not flip it.
  tooltip_.Text = "abc";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    RenderWithPointerAt(c.Pointer);
    const geom::RectangleF32 box = c.Box.RectRel2D(38, 22);
    EXPECT_EQ(renderer_.CallsOf<FillRectangleCall>(),
              (std::vector{FillRectangleCall{box, {0, 0, 0, 0xbf}}}));
    EXPECT_EQ(renderer_.CallsOf<RectangleCall>(),
              (std::vector{RectangleCall{box, {255, 255, 255, 0xbf}, 1}}));
    EXPECT_EQ(renderer_.CallsOf<TextCall>(), (std::vector{TextCall{ctx_->Fonts().Font("default"),
                                                                   c.Box + geom::PointF32{7, 3},
                                                                   {255, 255, 255, 255},
                                                                   "abc"}}));
  }
}

TEST_F(TooltipTest, DrawsNothingWithoutTextOrFont) {
  RenderWithPointerAt({10, 10});
  EXPECT_TRUE(renderer_.Calls().empty());

  tooltip_.Text = "abc";
  // With the text now set, the font that was not registered is the only reason left to draw
  // nothing.
  tooltip_.Font.Name = "missing";
  RenderWithPointerAt({10, 10});
  EXPECT_TRUE(renderer_.Calls().empty());
}

TEST_F(TooltipTest, UsesTheStyleTooltipFontUnlessItHasItsOwn) {
  RegisterFont("hint");
  style_.Fonts.Tooltip = "hint";
  EXPECT_EQ(tooltip_.FontName(*ctx_), "hint");
  // "own" is not registered: FontName only chooses a name, and the lookup is left to Render.
  tooltip_.Font.Name = "own";
  EXPECT_EQ(tooltip_.FontName(*ctx_), "own");
}

// In a run: the control under the pointer puts its tip up beside the pointer, and a click
// on the spot where the tip is drawn still reaches that control.
TEST_F(TooltipTest, ShowsTheHoveredControlsTipAndLeavesItsClicksAlone) {
  auto button = std::make_shared<ControlBase>();
  button->Tooltip = "hint";
  int clicks = 0;
  button->ControlClicked().AddHandler(
      [&clicks](Context&, const ControlClickedEvent&) { ++clicks; });
  ctx_ = std::make_unique<LoopContext>(renderer_, style_, button);
  // SetUp registered the font with the context that was just replaced, so the new one needs it
  // again.
  RegisterFont("default");
  Overlays& stack = ctx_->Overlays();
  // Shown by hand here, as no main loop runs in the test.
  stack.Show(std::string(kTooltipOverlayName));
  stack.Arrange(*ctx_, geom::RectF32(0, 0, 200, 100), {0, 0}, nullptr);

  ctx_->Handle(MouseMoveEvent(0, 10, 10, 0));
  renderer_.ClearCalls();
  stack.Render(*ctx_);
  // The box opens 12 pixels below and right of the pointer, the text 7 and 3 further in.
  EXPECT_EQ(renderer_.CallsOf<TextCall>(),
            (std::vector{
                TextCall{ctx_->Fonts().Font("default"), {29, 25}, {255, 255, 255, 255}, "hint"}}));

  ctx_->Handle(MouseButtonDownEvent(0, 30, 30, MouseButton::Left));
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace ulmix::ui
