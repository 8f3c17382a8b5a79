#include "app/level_layout.h"

#include <gtest/gtest.h>

#include "app/level_fixture_test.h"

#include "game/level.h"

namespace app {
namespace {

// The built-in gnome, 244 pixels high, drawn at 0.6 of the tile's scale.
constexpr float kGnome = 0.6f * 244 / 128;

struct LayoutCase {
  const char* Name;
  float Width, Height, Figure;
  float Size, Left, ColPitch, RowPitch, Top;
  geom::PointF32 Tile11, Tile12;
  float PanelLeft, PanelTop, PanelRight, PanelBottom;
};

// 1024 x 768 and 800 x 600 are limited by the width: the block fills it. 1920 x 1080 is
// limited by the height (its row pitch of 76.5 rounds away from zero), and the block is
// centred in the width; with the gnome on the top row the tiles come smaller still, as at
// 1200 x 500, so that its head stays inside the window.
const LayoutCase kCases[] = {
    {"Start",
     1024,
     768,
     kGnome,
     63,
     0,
     55,
     47,
     53.25f,
     {55, 100.25f},
     {82.5f, 147.25f},
     763.8344f,
     100.5f,
     1018.4459f,
     667.5f},
    {"FourThirds",
     800,
     600,
     kGnome,
     49,
     0,
     42,
     37,
     42.75f,
     {42, 79.75f},
     {63, 116.75f},
     594.0934f,
     79.5f,
     792.1245f,
     520.5f},
    {"FullHd",
     1920,
     1080,
     0,
     102,
     135,
     88,
     77,
     4.5f,
     {223, 81.5f},
     {267, 158.5f},
     1371.6842f,
     81,
     1783.9123f,
     999},
    {"FullHdWithTheGnome",
     1920,
     1080,
     kGnome,
     99,
     159,
     86,
     74,
     20.25f,
     {245, 94.25f},
     {288, 168.25f},
     1359.3112f,
     94.5f,
     1759.4149f,
     985.5f},
    {"Wide",
     1200,
     500,
     kGnome,
     46,
     228,
     40,
     35,
     8.5f,
     {268, 43.5f},
     {288, 78.5f},
     785.7203f,
     43,
     971.6271f,
     457},
    {"Small",
     400,
     300,
     kGnome,
     24,
     0,
     21,
     18,
     24,
     {21, 42},
     {31.5f, 60},
     290.9845f,
     42,
     387.9794f,
     258},
};

TEST(LevelLayoutTest, FitsTheTwelveRowFieldAndItsPanelIntoTheWindow) {
  const geom::Rectangle field = game::Level().Bounds;
  for (const LayoutCase& c : kCases) {
    SCOPED_TRACE(c.Name);
    const LevelLayout l = LevelLayout(c.Width, c.Height, field, c.Figure);
    EXPECT_EQ(l.Cols, 14);
    EXPECT_EQ(l.Rows, 14);
    EXPECT_FLOAT_EQ(l.Size, c.Size);
    EXPECT_FLOAT_EQ(l.Left, c.Left);
    EXPECT_FLOAT_EQ(l.Scale, c.Size / 128);
    EXPECT_FLOAT_EQ(l.ColPitch, c.ColPitch);
    EXPECT_FLOAT_EQ(l.RowPitch, c.RowPitch);
    EXPECT_FLOAT_EQ(l.Top, c.Top);
    EXPECT_THAT(l.TileOrigin({1, 1}), NearPoint(c.Tile11));
    EXPECT_THAT(l.TileOrigin({1, 2}), NearPoint(c.Tile12));
    EXPECT_FLOAT_EQ(l.Panel.Min.X, c.PanelLeft);
    EXPECT_FLOAT_EQ(l.Panel.Min.Y, c.PanelTop);
    EXPECT_FLOAT_EQ(l.Panel.Max.X, c.PanelRight);
    EXPECT_FLOAT_EQ(l.Panel.Max.Y, c.PanelBottom);
    // The block of field and panel lies inside the window, centred where it is narrower.
    EXPECT_GE(l.Left, 0);
    EXPECT_LE(l.Panel.Max.X, c.Width);
    if (c.Left > 0) {
      EXPECT_NEAR(c.Width - l.Panel.Max.X, l.Left, 2) << "Left is whole pixels";
    }
  }
}

// The head of a figure on the top row, drawn as the registry scales its picture (up to a
// pixel taller than the factor gives), stays inside the window at every window shape.
TEST(LevelLayoutTest, AFigureOnTheTopRowStaysInsideTheWindow) {
  const geom::Rectangle field = game::Level().Bounds;
  for (float figure : {kGnome, 2.0f, 4.0f}) {
    for (const auto& [w, h] :
         {std::pair{400.0f, 300.0f}, {1200, 500}, {1920, 1080}, {3840, 2160}, {5000, 400}}) {
      SCOPED_TRACE(testing::Message() << figure << " at " << w << "x" << h);
      const LevelLayout l = LevelLayout(w, h, field, figure);
      const float feet = l.TileOrigin({1, field.Min.Y}).Y + 0.25f * l.Size;
      EXPECT_GE(feet - (figure * l.Size + 1), 0);
      EXPECT_GT(l.Size, 1);
    }
  }
}

TEST(LevelLayoutTest, AnchorsLieOnTheCubeTopOrLowerOnTheHoleFloor) {
  const LevelLayout l = LevelLayout(1024, 768, game::Level().Bounds);
  EXPECT_THAT(l.TileAnchor({1, 1}, false, 63, 63), NearPoint(geom::PointF32{86.5f, 112.85f}));
  EXPECT_THAT(l.TileAnchor({1, 1}, true, 63, 63), NearPoint(geom::PointF32{86.5f, 138.05f}));
  EXPECT_THAT(SpriteTopLeft({100, 50}, 25), NearPoint(geom::PointF32{87.5f, 30}));
}

}  // namespace
}  // namespace app
