#include "app/level_layout.h"

#include <cmath>

#include "game/tile_art.h"
#include "geom/scalar.h"

namespace app {
namespace {

// The rows of the hexagons are tilted by 30 degrees; the value is that of the 32-bit pi / 6,
// and its sine and cosine are taken in 64 bits.
constexpr double kTilt = 0.5235987901687622f;
// The tile art is drawn in a square of this side.
constexpr auto kArtSide = static_cast<float>(game::kTileImageSize);
// The field takes three quarters of the block's width, the panel the rest.
constexpr float kFieldShare = 0.75f;
// A figure's feet stand this far below its tile's origin, in tile sides.
constexpr float kFeet = 0.25f;

struct Grid {
  float Width = 0;      // the field's extent in tile sides
  float Height = 0;     // the same down the half-overlapping rows
  float RowFactor = 0;  // the rows' pitch in tile sides
};

float TopFor(float height, const Grid& grid, float size) {
  return (height - grid.Height * size) * 0.5f;
}

// Whether a figure on the field's top row stays inside the window. Its scaled picture may
// be up to a pixel taller than figureHeight * size.
bool FigureFits(float height, const Grid& grid, geom::Rectangle field, float figureHeight,
                float size) {
  const float origin = TopFor(height, grid, size) +
                       static_cast<float>(field.Min.Y) * std::round(grid.RowFactor * size);
  return origin + kFeet * size - (figureHeight * size + 1) >= 0;
}

}  // namespace

LevelLayout::LevelLayout(float width, float height, geom::Rectangle field, float figureHeight) {
  const auto sine = static_cast<float>(std::sin(kTilt));
  const auto cosine = static_cast<float>(std::cos(kTilt));
  Cols = static_cast<int>(field.Max.X - field.Min.X + 2);
  Rows = static_cast<int>(field.Max.Y - field.Min.Y + 2);
  Grid grid;
  grid.Width = static_cast<float>(Cols) * cosine;
  grid.RowFactor = 0.5f + 0.5f * sine;
  grid.Height = static_cast<float>(Rows) * grid.RowFactor;
  // The columns fill three quarters of the width; the rest is the panel's.
  const float byWidth = std::floor((kArtSide * width * kFieldShare) / (kArtSide * grid.Width));
  const float byHeight = std::floor((kArtSide * height) / (kArtSide * grid.Height));
  Size = geom::Min32(byWidth, byHeight);
  while (Size > 1 && !FigureFits(height, grid, field, figureHeight, Size)) --Size;
  Top = TopFor(height, grid, Size);
  const float fieldWidth = grid.Width * Size;
  const float blockWidth = fieldWidth / kFieldShare;
  if (Size < byWidth) Left = std::floor((width - blockWidth) * 0.5f);
  ColPitch = std::round(cosine * Size);
  RowPitch = std::round(grid.RowFactor * Size);
  Scale = Size * 0.0078125f;
  const float rowHeight = grid.RowFactor * Size;
  Panel = geom::RectF32(Left + fieldWidth, Top + rowHeight, Left + blockWidth,
                        height - rowHeight - Top);
}

geom::PointF32 LevelLayout::TileOrigin(geom::Point p) const {
  const float x = Left + static_cast<float>(p.X) * ColPitch;
  const float y = Top + static_cast<float>(p.Y) * RowPitch;
  if (p.Y % 2 == 0) return {x + 0.5f * ColPitch, y};
  return {x, y};
}

geom::PointF32 LevelLayout::TileAnchor(geom::Point p, bool hole, int cubeWidth,
                                       int cubeHeight) const {
  const float down = hole ? 0.6f : 0.2f;
  return TileOrigin(p) + geom::PointF32{0.5f * static_cast<float>(cubeWidth),
                                        down * static_cast<float>(cubeHeight)};
}

geom::PointF32 SpriteTopLeft(geom::PointF32 anchor, float spriteSide) {
  return anchor + geom::PointF32{-0.5f * spriteSide, -0.8f * spriteSide};
}

}  // namespace app
