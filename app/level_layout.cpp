#include "app/level_layout.h"

#include <cmath>

#include "geom/scalar.h"

namespace app {
namespace {

// The rows of the hexagons are tilted by 30 degrees; the value is that of the 32-bit pi / 6,
// and its sine and cosine are taken in 64 bits.
constexpr double kTilt = 0.5235987901687622f;
// The tile art is drawn in a square of this side.
constexpr float kArtSide = 128;

}  // namespace

LevelLayout NewLevelLayout(float width, float height, geom::Rectangle field) {
  const auto sine = static_cast<float>(std::sin(kTilt));
  const auto cosine = static_cast<float>(std::cos(kTilt));
  LevelLayout l;
  l.Cols = static_cast<int>(field.Max.X - field.Min.X + 2);
  l.Rows = static_cast<int>(field.Max.Y - field.Min.Y + 2);
  // The field's extent in tile sides.
  const float gridW = static_cast<float>(l.Cols) * cosine;
  const float rowFactor = 0.5f + 0.5f * sine;
  const float gridH = static_cast<float>(l.Rows) * rowFactor;
  // The columns fill three quarters of the width; the rest is the panel's.
  const float byWidth = std::floor((kArtSide * width * 0.75f) / (kArtSide * gridW));
  const float byHeight = std::floor((kArtSide * height) / (kArtSide * gridH));
  l.Size = geom::Min32(byWidth, byHeight);
  l.Top = (height - gridH * l.Size) * 0.5f;
  l.ColPitch = std::round(cosine * l.Size);
  l.RowPitch = std::round(rowFactor * l.Size);
  l.Scale = l.Size * 0.0078125f;
  const float rowHeight = rowFactor * l.Size;
  l.Panel = geom::RectF32(gridW * l.Size, l.Top + rowHeight, width, height - rowHeight - l.Top);
  return l;
}

geom::PointF32 LevelLayout::TileOrigin(geom::Point p) const {
  const float x = static_cast<float>(p.X) * ColPitch;
  const float y = Top + static_cast<float>(p.Y) * RowPitch;
  if (p.Y % 2 == 0) return {x + 0.5f * ColPitch, y};
  return {x, y};
}

geom::PointF32 LevelLayout::TileAnchor(geom::Point p, bool inversed, int cubeWidth,
                                       int cubeHeight) const {
  const float down = inversed ? 0.6f : 0.2f;
  return TileOrigin(p) + geom::PointF32{0.5f * static_cast<float>(cubeWidth),
                                        down * static_cast<float>(cubeHeight)};
}

geom::PointF32 SpriteTopLeft(geom::PointF32 anchor, float spriteSide) {
  return anchor + geom::PointF32{-0.5f * spriteSide, -0.8f * spriteSide};
}

}  // namespace app
