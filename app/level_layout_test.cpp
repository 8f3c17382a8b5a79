#include "app/level_layout.h"

#include <gtest/gtest.h>

#include "app/level_fixture_test.h"

#include "game/level.h"

namespace app {
namespace {

struct LayoutCase {
  const char* Name;
  float Width, Height;
  float Size, ColPitch, RowPitch, Top;
  geom::PointF32 Tile11, Tile12;
  float PanelLeft, PanelTop, PanelBottom;
};

// 1024 x 768 is limited by the width, 1920 x 1080 by the height, and its row pitch of
// 76.5 rounds away from zero.
const LayoutCase kCases[] = {
    {"Start",
     1024,
     768,
     63,
     55,
     47,
     53.25f,
     {55, 100.25f},
     {82.5f, 147.25f},
     763.8344f,
     100.5f,
     667.5f},
    {"FullHd", 1920, 1080, 102, 88, 77, 4.5f, {88, 81.5f}, {132, 158.5f}, 1236.6842f, 81, 999},
};

TEST(LevelLayoutTest, FitsTheTwelveRowFieldIntoTheWindow) {
  const geom::Rectangle field = game::NewLevel().Bounds;
  for (const LayoutCase& c : kCases) {
    SCOPED_TRACE(c.Name);
    const LevelLayout l = NewLevelLayout(c.Width, c.Height, field);
    EXPECT_EQ(l.Cols, 14);
    EXPECT_EQ(l.Rows, 14);
    EXPECT_FLOAT_EQ(l.Size, c.Size);
    EXPECT_FLOAT_EQ(l.Scale, c.Size / 128);
    EXPECT_FLOAT_EQ(l.ColPitch, c.ColPitch);
    EXPECT_FLOAT_EQ(l.RowPitch, c.RowPitch);
    EXPECT_FLOAT_EQ(l.Top, c.Top);
    EXPECT_THAT(l.TileOrigin({1, 1}), NearPoint(c.Tile11));
    EXPECT_THAT(l.TileOrigin({1, 2}), NearPoint(c.Tile12));
    EXPECT_FLOAT_EQ(l.Panel.Min.X, c.PanelLeft);
    EXPECT_FLOAT_EQ(l.Panel.Min.Y, c.PanelTop);
    EXPECT_FLOAT_EQ(l.Panel.Max.Y, c.PanelBottom);
  }
}

TEST(LevelLayoutTest, AnchorsLieOnTheCubeTopOrLowerOnTheHoleFloor) {
  const LevelLayout l = NewLevelLayout(1024, 768, game::NewLevel().Bounds);
  EXPECT_THAT(l.TileAnchor({1, 1}, false, 63, 63), NearPoint(geom::PointF32{86.5f, 112.85f}));
  EXPECT_THAT(l.TileAnchor({1, 1}, true, 63, 63), NearPoint(geom::PointF32{86.5f, 138.05f}));
  EXPECT_THAT(SpriteTopLeft({100, 50}, 25), NearPoint(geom::PointF32{87.5f, 30}));
}

}  // namespace
}  // namespace app
