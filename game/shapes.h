#pragma once

#include "game/mesh.h"
#include "geom/polygon.h"

namespace game {

// Outlines in the Y-up model plane, counter-clockwise, as the triangulation needs them.

// A star of `points` tips on the unit circle, the first straight up, with its inner
// corners at radius 0.5: 2 * points corners.
geom::PolygonF CreateStar(int points);
// A heart 2 wide, its notch on top and its tip at the bottom: 100 corners.
geom::PolygonF CreateHeart();
// A regular hexagon on the unit circle standing on a corner: 6 corners.
geom::PolygonF CreateHexagon();

// The outline extruded into a closed slab from Z = -depth to Z = +depth, shaded flat:
// the front and back cap triangles first (alternating), then the side walls.
Mesh GenerateMeshFromPolygon(const geom::PolygonF& polygon, double depth);

}  // namespace game
