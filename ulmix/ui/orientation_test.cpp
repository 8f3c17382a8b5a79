/*
 * Checks the text form and the axis mapping of both orientations on fixed values, with the
 * vertical cases showing the identity and the horizontal ones the exchange.
 */
#include "ulmix/ui/orientation.h"

#include <gtest/gtest.h>

namespace ulmix::ui {
namespace {

TEST(OrientationTest, TextForm) {
  EXPECT_EQ(ToString(Orientation::Vertical), "vertical");
  EXPECT_EQ(ToString(Orientation::Horizontal), "horizontal");
  // The enum has int as its fixed underlying type, so casting 7 to it is well defined.
  EXPECT_EQ(ToString(static_cast<Orientation>(7)), "undefined");
}

TEST(OrientationTest, MapsBetweenWindowAndStackingCoordinates) {
  // The coordinates differ, so a mixed-up axis changes the result.
  const geom::PointF32 p{3, 4};
  EXPECT_EQ(LengthParallel(Orientation::Vertical, p), 4);
  EXPECT_EQ(LengthPerpendicular(Orientation::Vertical, p), 3);
  EXPECT_EQ(LengthParallel(Orientation::Horizontal, p), 3);
  EXPECT_EQ(LengthPerpendicular(Orientation::Horizontal, p), 4);

  EXPECT_EQ(Pt(Orientation::Vertical, 10, 2), (geom::PointF32{2, 10}));
  EXPECT_EQ(Pt(Orientation::Horizontal, 10, 2), (geom::PointF32{10, 2}));

  EXPECT_EQ(FlipPt(Orientation::Vertical, p), p);
  EXPECT_EQ(FlipPt(Orientation::Horizontal, p), (geom::PointF32{4, 3}));

  const geom::RectangleF32 r = geom::RectF32(1, 2, 5, 10);
  EXPECT_EQ(FlipRect(Orientation::Vertical, r), r);
  EXPECT_EQ(FlipRect(Orientation::Horizontal, r), geom::RectF32(2, 1, 10, 5));
  // Flipping twice gives back the original, so the same call converts in both directions.
  EXPECT_EQ(FlipRect(Orientation::Horizontal, FlipRect(Orientation::Horizontal, r)), r);
}

}  // namespace
}  // namespace ulmix::ui
