/*
 * Checks a panel's layout, its desired size and its drawing with children of known size. Panels
 * are built through BuildStackPanel and arranged directly with a null parent, after which the
 * tests read the bounds, offsets and parents that the children were given, or what was rendered.
 * Layout cases run in both orientations from one table, with rectangles written as for a vertical
 * panel and turned by FlipRect.
 */
#include "ulmix/ui/stack_panel.h"

#include <gtest/gtest.h>

#include <vector>

#include "geom/scalar.h"
#include "ulmix/ui/context_fixture_test.h"

namespace ulmix::ui {
namespace {

constexpr float kNaN = geom::NaN32();

class StackPanelTest : public ContextTest {
 protected:
  // A panel whose children ask for the given lengths along its axis and 10 across it.
  std::shared_ptr<StackPanel> Panel(Orientation orientation, const std::vector<float>& lengths) {
    // The lambda captures by reference, which is fine because BuildStackPanel calls it before
    // returning.
    return BuildStackPanel([&](StackPanel& panel) {
      panel.Orientation = orientation;
      for (float length : lengths) {
        panel.AddChild(std::make_shared<FixedSizeControl>(Pt(orientation, length, 10)));
      }
    });
  }
};

TEST_F(StackPanelTest, SharesWhatIsLeftAmongStretchingChildrenAndClampsAtTheEnd) {
  struct Case {
    const char* Name;
    std::vector<float> Lengths;
    // Counted from the panel's start. For 60, NaN, 50 the fixed lengths exceed 100 by 10, so the
    // stretching child gets an empty slot at 60 and the last one, which would end at 110, stops at
    // 100.
    std::vector<std::pair<float, float>> Expected;  // main extents
  } cases[] = {
      {"stretching share the rest", {30, kNaN, kNaN}, {{0, 30}, {30, 65}, {65, 100}}},
      {"overflow is clamped", {80, 50, 10}, {{0, 80}, {80, 100}, {100, 100}}},
      {"no room left for stretching", {120, kNaN}, {{0, 100}, {100, 100}}},
      {"fixed sizes are never shrunk", {60, kNaN, 50}, {{0, 60}, {60, 60}, {60, 100}}},
      {"exact fit leaves stretching empty", {40, 60, kNaN}, {{0, 40}, {40, 100}, {100, 100}}},
  };
  for (const Case& c : cases) {
    for (Orientation orientation : {Orientation::Vertical, Orientation::Horizontal}) {
      SCOPED_TRACE(std::string(c.Name) + ", " + std::string(ToString(orientation)));
      // A new panel for each orientation, so no bounds from an earlier pass can satisfy the
      // checks.
      auto panel = Panel(orientation, c.Lengths);
      // 100 along the axis, from 20 to 120; 50 across it, from 5 to 55.
      const geom::RectangleF32 bounds = FlipRect(orientation, geom::RectF32(5, 20, 55, 120));
      panel->Arrange(*ctx_, bounds, {3, 4}, nullptr);

      ASSERT_EQ(panel->Children.size(), c.Expected.size());
      for (std::size_t i = 0; i < c.Expected.size(); ++i) {
        const Control& child = *panel->Children[i];
        const auto [start, end] = c.Expected[i];
        // The panel starts at 20, not 0, so a slot that ignored the panel's own position would
        // fail here.
        EXPECT_EQ(child.Bounds(), FlipRect(orientation, geom::RectF32(5, 20 + start, 55, 20 + end)))
            << "child " << i;
        // The offset is handed on as it came and is not added to the bounds.
        EXPECT_EQ(child.Offset(), (geom::PointF32{3, 4}));
        EXPECT_EQ(child.Parent(), panel.get());
      }
      EXPECT_EQ(panel->Bounds(), bounds);
    }
  }
}

TEST_F(StackPanelTest, OffersChildrenThePanelSize) {
  // Keeps the size it was last offered. Width and height differ in the call below, so swapping
  // them for a horizontal panel would show.
  struct Recorder : ControlBase {
    geom::PointF32 DesiredSize(Context&, geom::PointF32 size) override {
      Offered = size;
      return {0, 0};
    }
    geom::PointF32 Offered;
  };
  for (Orientation orientation : {Orientation::Vertical, Orientation::Horizontal}) {
    auto child = std::make_shared<Recorder>();
    auto panel = BuildStackPanel([&](StackPanel& p) {
      p.Orientation = orientation;
      p.AddChild(child);
    });
    panel->Arrange(*ctx_, geom::RectF32(0, 0, 300, 200), {0, 0}, nullptr);
    EXPECT_EQ(child->Offered, (geom::PointF32{300, 200})) << ToString(orientation);
  }
}

TEST_F(StackPanelTest, DesiredSizeSumsAlongAndTakesTheLargestAcross) {
  auto panel = BuildStackPanel([](StackPanel& p) {
    p.AddChild(std::make_shared<FixedSizeControl>(geom::PointF32{30, 10}));
    p.AddChild(std::make_shared<FixedSizeControl>(geom::PointF32{50, 20}));
  });
  // Vertical: the heights add up to 10 + 20 = 30, and the larger width is 50.
  EXPECT_EQ(panel->DesiredSize(*ctx_, {500, 500}), (geom::PointF32{50, 30}));

  panel->Orientation = Orientation::Horizontal;
  // The same children side by side: 30 + 50 = 80 wide, 20 high.
  EXPECT_EQ(panel->DesiredSize(*ctx_, {500, 500}), (geom::PointF32{80, 20}));

  EXPECT_EQ(BuildStackPanel([](StackPanel&) {})->DesiredSize(*ctx_, {1, 1}),
            (geom::PointF32{0, 0}));
}

TEST_F(StackPanelTest, DesiredSizePassesAStretchingRequestOn) {
  auto panel = BuildStackPanel([](StackPanel& p) {
    p.AddChild(std::make_shared<FixedSizeControl>(geom::PointF32{30, 10}));
    p.AddChild(std::make_shared<FixedSizeControl>(geom::PointF32{20, kNaN}));
    p.AddChild(std::make_shared<FixedSizeControl>(geom::PointF32{kNaN, 10}));
  });
  // Each axis has a single NaN, placed after an ordinary number; on Y another number follows it,
  // so the NaN must survive being combined from either side.
  const geom::PointF32 desired = panel->DesiredSize(*ctx_, {500, 500});
  EXPECT_TRUE(geom::IsNaN32(desired.X));
  EXPECT_TRUE(geom::IsNaN32(desired.Y));
}

TEST_F(StackPanelTest, DrawsOnlyChildrenThatOverlapThePanel) {
  // The panel covers 0 to 100 on both axes. A child that starts at 100 fails the strict
  // comparison, while one that ends at 0 passes the inclusive one.
  struct Case {
    const char* Name;
    geom::RectangleF32 Child;
    bool Drawn;
  } cases[] = {
      {"inside", geom::RectF32(10, 10, 20, 20), true},
      {"touching the far edge from outside", geom::RectF32(100, 10, 120, 20), false},
      {"below", geom::RectF32(10, 100, 20, 120), false},
      {"above, ending at the top edge", geom::RectF32(10, -20, 20, 0), true},
      {"entirely above", geom::RectF32(10, -20, 20, -1), false},
      {"left of the panel", geom::RectF32(-30, 10, -10, 20), false},
      {"zero-sized at the end", geom::RectF32(0, 100, 100, 100), false},
  };
  for (const Case& c : cases) {
    auto child = std::make_shared<FixedSizeControl>(geom::PointF32{0, 0});
    auto panel = BuildStackPanel([&](StackPanel& p) { p.AddChild(child); });
    panel->Arrange(*ctx_, geom::RectF32(0, 0, 100, 100), {0, 0}, nullptr);
    // Has to come after the panel's own Arrange, which would otherwise replace this rectangle with
    // a slot. It lets a child lie where stacking would never put it, such as above the panel.
    child->Arrange(*ctx_, c.Child, {0, 0}, panel.get());
    panel->Render(*ctx_);
    EXPECT_EQ(child->Renders, c.Drawn ? 1 : 0) << c.Name;
  }
}

TEST_F(StackPanelTest, FillsItsBackgroundBeforeTheChildren) {
  auto panel = BuildStackPanel([](StackPanel& p) {
    p.Background = ulmix::Color{1, 2, 3, 255};
    p.AddChild(std::make_shared<FixedSizeControl>(geom::PointF32{0, 10}));
  });
  panel->Arrange(*ctx_, geom::RectF32(0, 0, 100, 100), {0, 0}, nullptr);
  panel->Render(*ctx_);
  // A single fill over the panel's whole bounds, although the child takes up only the first 10
  // pixels.
  EXPECT_EQ(renderer_.CallsOf<testing::FillRectangleCall>(),
            (std::vector{testing::FillRectangleCall{geom::RectF32(0, 0, 100, 100),
                                                    ulmix::Color{1, 2, 3, 255}}}));
}

}  // namespace
}  // namespace ulmix::ui
