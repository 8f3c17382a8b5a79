/*
 * Checks the centring with a content whose desired size is fixed. The test arranges a fresh
 * content through Center for each table row, then reads back from the content which size it was
 * offered and where it was put.
 */
#include "app/center.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/screen_fixture_test.h"
#include "geom/scalar.h"

namespace app {
namespace {

class FixedSize final : public ulmix::ui::ControlBase {
 public:
  explicit FixedSize(geom::PointF32 size) : size_(size) {}
  geom::PointF32 DesiredSize(ulmix::ui::Context&, geom::PointF32 offered) override {
    // Kept so that the test can see the whole size of the bounds being offered, before margins are
    // taken off.
    LastOffered = offered;
    return size_;
  }
  geom::PointF32 LastOffered;

 private:
  geom::PointF32 size_;
};

class CenterTest : public ScreenTest {};

TEST_F(CenterTest, PlacesTheContentInTheMiddleAndNeverLetsItOverflow) {
  const float nan = geom::NaN32();
  // The axes are fitted separately: 100 by 480 in a 320 by 200 window keeps its width with margins
  // of 110, while its height is cut to 200.
  const struct {
    const char* Name;
    geom::RectangleF32 Bounds;
    geom::PointF32 Desired;
    geom::RectangleF32 Expected;
  } cases[] = {
      {"fits", geom::RectF32(0, 0, 1024, 768), {200, 100}, geom::RectF32(412, 334, 612, 434)},
      {"in a rectangle away from the origin",
       geom::RectF32(100, 50, 300, 250),
       {50, 20},
       geom::RectF32(175, 140, 225, 160)},
      {"no preference takes the whole axis",
       geom::RectF32(0, 0, 1024, 768),
       {nan, 100},
       geom::RectF32(0, 334, 1024, 434)},
      {"too large for a small window",
       geom::RectF32(0, 0, 320, 200),
       {640, 480},
       geom::RectF32(0, 0, 320, 200)},
      {"too high only", geom::RectF32(0, 0, 320, 200), {100, 480}, geom::RectF32(110, 0, 210, 200)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    auto content = std::make_shared<FixedSize>(c.Desired);
    auto centred = std::make_shared<Center>(content);
    ulmix::ui::Control* parent = root_.get();
    centred->Arrange(*ctx_, c.Bounds, {3, 4}, parent);
    EXPECT_EQ(content->LastOffered, c.Bounds.Size());
    EXPECT_EQ(content->Bounds(), c.Expected);
    // The offset must arrive as it was passed, not added to the bounds.
    EXPECT_EQ(content->Offset(), (geom::PointF32{3, 4}));
    EXPECT_EQ(content->Parent(), parent);
  }
}

}  // namespace
}  // namespace app
