/*
 * Draws the tile images as three flat quadrilaterals that share the centre of a hexagon.
 * GenerateCube and GenerateHole choose the corners and shades, PaintFaces paints the faces in
 * order on one canvas, and FillStrokeToGc composites each of them as a single shape.
 */
#include "game/tile_art.h"

#include <cmath>
#include <numbers>

#include "game/canvas.h"
#include "game/lab_color.h"

namespace game {

namespace {

constexpr double kShadeStep = 0.1;

// The canvas takes each channel as a 16-bit value.
double CanvasLevel(double v) {
  // Rounds to the nearest 16-bit step and scales back to the 0 to 1 range that cairo expects: 0.5
  // becomes 32768 / 65535, slightly above a half.
  return CanvasChannel(v) / 65535.0;
}

struct Face {
  ColorF Colour;
  std::array<geom::PointF, 4> Points;
};

ulmix::Image PaintFaces(const std::array<Face, 3>& faces) {
  Canvas canvas(kTileImageSize);
  // The order matters along shared edges, where the stroke of a later face covers that of an
  // earlier one.
  for (const Face& face : faces) FillStrokeToGc(canvas.Context(), face.Colour, face.Points);
  return canvas.ToImage();
}

}  // namespace

HexagonCorners Hexagon(double r) {
  HexagonCorners hexagon{geom::PointF{r, r}, {}};
  for (int i = 0; i < 6; ++i) {
    double a = (i / 3.0 + 1.0 / 6.0) * std::numbers::pi;
    // The sine is subtracted because Y grows downwards. With r = 64, corner 0 at 30 degrees lands
    // at about (119.43, 32) and corner 1 at 90 degrees at (64, 0).
    hexagon.Corners[i] = geom::PointF{r + r * std::cos(a), r - r * std::sin(a)};
  }
  return hexagon;
}

ColorF LightShade(ColorF base) {
  return ShiftLuminance(base, kShadeStep);
}

ColorF DarkShade(ColorF base) {
  return ShiftLuminance(base, -kShadeStep);
}

void DrawToGc(cairo_t* canvas, std::span<const geom::PointF> points) {
  cairo_move_to(canvas, points[0].X, points[0].Y);
  for (const geom::PointF& p : points.subspan(1)) cairo_line_to(canvas, p.X, p.Y);
  cairo_close_path(canvas);
}

void FillStrokeToGc(cairo_t* canvas, ColorF colour, std::span<const geom::PointF> points) {
  cairo_set_source_rgba(canvas, CanvasLevel(colour.R), CanvasLevel(colour.G), CanvasLevel(colour.B),
                        1.0);
  DrawToGc(canvas, points);
  // Fill and stroke are one shape: their coverages add up (to at most full) before the
  // shape is put over the canvas, so a pixel that the two cover together is opaque.
  cairo_push_group(canvas);
  // The path is kept for the stroke, and the stroke then clears it, so the next face starts with
  // an empty path.
  cairo_fill_preserve(canvas);
  cairo_set_operator(canvas, CAIRO_OPERATOR_SATURATE);
  cairo_stroke(canvas);
  cairo_pop_group_to_source(canvas);
  cairo_set_operator(canvas, CAIRO_OPERATOR_OVER);
  cairo_paint(canvas);
}

ulmix::Image GenerateCube(ulmix::Color colour) {
  ColorF base = ArtColor(colour);
  auto [c, p] = Hexagon(kTileImageSize / 2.0);
  return PaintFaces({{
      {DarkShade(base), {p[2], p[3], p[4], c}},
      {base, {p[4], p[5], p[0], c}},
      {LightShade(base), {p[0], p[1], p[2], c}},
  }});
}

ulmix::Image GenerateHole(ulmix::Color colour) {
  ColorF base = ArtColor(colour);
  auto [c, p] = Hexagon(kTileImageSize / 2.0);
  // Each face uses the cube's corner numbers moved on by three, which turns the picture by half a
  // turn: the dark face goes from 2, 3, 4 to 5, 0, 1.
  return PaintFaces({{
      {DarkShade(base), {p[5], p[0], p[1], c}},
      {base, {p[1], p[2], p[3], c}},
      {LightShade(base), {p[3], p[4], p[5], c}},
  }});
}

}  // namespace game
