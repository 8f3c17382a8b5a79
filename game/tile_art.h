#pragma once

#include <array>
#include <span>
#include <string_view>

#include <cairo.h>

#include "game/tile_color.h"
#include "geom/point.h"
#include "ulmix/color.h"
#include "ulmix/image.h"

namespace game {

// The side of the square tile images.
inline constexpr int kTileImageSize = 128;

// A hexagon standing on a corner, centred at (r, r) in image coordinates (Y down):
// corner i lies at the angle (i / 3 + 1/6) * pi, so P1 is the top and P4 the bottom.
struct HexagonCorners {
  geom::PointF Center;
  std::array<geom::PointF, 6> Corners;
};

HexagonCorners Hexagon(double r);

// The isometric cube of a normal tile: dark left face, base right face, light top.
ulmix::Image GenerateCube(ulmix::Color colour);
// The same hexagon as a cube-shaped hole: dark upper right wall, base upper left wall,
// light floor.
ulmix::Image GenerateHole(ulmix::Color colour);

// The shades of the faces: the base colour with its L*a*b* luminance raised or lowered
// by 0.1.
ColorF LightShade(ColorF base);
ColorF DarkShade(ColorF base);

// Builds one closed path through `points` (at least one).
void DrawToGc(cairo_t* canvas, std::span<const geom::PointF> points);
// Fills and then strokes the closed path through `points`, both in `colour`.
void FillStrokeToGc(cairo_t* canvas, ColorF colour, std::span<const geom::PointF> points);

}  // namespace game
