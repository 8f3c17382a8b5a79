#pragma once

#include "geom/point.h"
#include "geom/rectangle.h"

namespace app {

// Where the level screen puts things in a window of a given size: the field of
// half-overlapping hexagonal rows scaled to fit, and the score panel to its right, the two
// a block as wide as four thirds of the field. Made anew every frame, so a resized window is
// laid out at once.
struct LevelLayout {
  // The layout for a window of width x height pixels and a field spanning `field` (Max
  // exclusive). `figureHeight` is the height of the tallest figure that stands on a tile
  // with its feet a quarter of a tile below the tile's origin, in tile sides: the tiles are
  // made smaller where such a figure on the top row would reach above the window.
  LevelLayout(float width, float height, geom::Rectangle field, float figureHeight = 0);

  // The field's extent plus a margin of one tile on each side (integer counts).
  int Cols = 0;
  int Rows = 0;
  // The tile side in whole pixels.
  float Size = 0;
  // The vertical margin that centres the rows.
  float Top = 0;
  // The horizontal margin, in whole pixels: none where the width sets the tile size (the
  // block fills the window), else the one that centres the block.
  float Left = 0;
  float ColPitch = 0;
  float RowPitch = 0;
  // Maps the 128-pixel tile art to Size.
  float Scale = 0;
  // From the field's right edge to the block's; its left edge, top and bottom are used.
  geom::RectangleF32 Panel;

  // The top-left corner of the tile's cube texture; even rows sit half a pitch to the right.
  geom::PointF32 TileOrigin(geom::Point p) const;
  // A point on the cube's top face, or on a hole's floor, for a cube texture of
  // CubeWidth x CubeHeight pixels.
  geom::PointF32 TileAnchor(geom::Point p, bool hole, int cubeWidth, int cubeHeight) const;
};

// The top-left of a sprite frame of side `SpriteSide` standing on `anchor`: centred on it,
// with its lowest fifth below it.
geom::PointF32 SpriteTopLeft(geom::PointF32 anchor, float spriteSide);

}  // namespace app
