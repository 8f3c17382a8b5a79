#pragma once

#include "geom/point.h"
#include "geom/rectangle.h"

namespace app {

// Where the level screen puts things in a window of a given size: the field of
// half-overlapping hexagonal rows scaled to fit, and the score panel to its right. Made anew
// every frame, so a resized window is laid out at once.
struct LevelLayout {
  // The field's extent plus a margin of one tile on each side (integer counts).
  int Cols = 0;
  int Rows = 0;
  // The tile side in whole pixels.
  float Size = 0;
  // The vertical margin that centres the rows.
  float Top = 0;
  float ColPitch = 0;
  float RowPitch = 0;
  // Maps the 128-pixel tile art to Size.
  float Scale = 0;
  // Only its left edge, top and bottom are used.
  geom::RectangleF32 Panel;

  // The top-left corner of the tile's cube texture; even rows sit half a pitch to the right.
  geom::PointF32 TileOrigin(geom::Point p) const;
  // A point on the cube's top face, or on a hole's floor, for a cube texture of
  // CubeWidth x CubeHeight pixels.
  geom::PointF32 TileAnchor(geom::Point p, bool inversed, int cubeWidth, int cubeHeight) const;
};

// The layout for a window of width x height pixels and a field spanning `field` (Max
// exclusive).
LevelLayout NewLevelLayout(float width, float height, geom::Rectangle field);

// The top-left of a sprite frame of side `SpriteSide` standing on `anchor`: centred on it,
// with its lowest fifth below it.
geom::PointF32 SpriteTopLeft(geom::PointF32 anchor, float spriteSide);

}  // namespace app
