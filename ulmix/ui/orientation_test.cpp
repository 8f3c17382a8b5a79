#include "ulmix/ui/orientation.h"

#include <gtest/gtest.h>

namespace ulmix::ui {
namespace {

TEST(OrientationTest, TextForm) {
  EXPECT_EQ(String(OrientationVertical), "vertical");
  EXPECT_EQ(String(OrientationHorizontal), "horizontal");
  EXPECT_EQ(String(static_cast<Orientation>(7)), "undefined");
}

TEST(OrientationTest, MapsBetweenWindowAndStackingCoordinates) {
  const geom::PointF32 p{3, 4};
  EXPECT_EQ(LengthParallel(OrientationVertical, p), 4);
  EXPECT_EQ(LengthPerpendicular(OrientationVertical, p), 3);
  EXPECT_EQ(LengthParallel(OrientationHorizontal, p), 3);
  EXPECT_EQ(LengthPerpendicular(OrientationHorizontal, p), 4);

  EXPECT_EQ(Pt(OrientationVertical, 10, 2), (geom::PointF32{2, 10}));
  EXPECT_EQ(Pt(OrientationHorizontal, 10, 2), (geom::PointF32{10, 2}));

  EXPECT_EQ(FlipPt(OrientationVertical, p), p);
  EXPECT_EQ(FlipPt(OrientationHorizontal, p), (geom::PointF32{4, 3}));

  const geom::RectangleF32 r = geom::RectF32(1, 2, 5, 10);
  EXPECT_EQ(FlipRect(OrientationVertical, r), r);
  EXPECT_EQ(FlipRect(OrientationHorizontal, r), geom::RectF32(2, 1, 10, 5));
  EXPECT_EQ(FlipRect(OrientationHorizontal, FlipRect(OrientationHorizontal, r)), r);
}

}  // namespace
}  // namespace ulmix::ui
