#include "game/signs.h"

#include <array>
#include <cmath>
#include <numbers>

#include "game/canvas.h"
#include "game/tile_art.h"

namespace game {
namespace {

// The shapes are drawn in the square of a sprite's frame, about its centre.
constexpr double kCentre = kTileImageSize / 2.0;
// Stroke widths: the light shape, and the dark rim it is drawn over.
constexpr double kStroke = 18;
constexpr double kRim = 6;
constexpr int kChevrons = 8;

enum class Pass { Rim, Shape };

void SetPass(cairo_t* cr, Pass pass) {
  if (pass == Pass::Rim) {
    cairo_set_source_rgba(cr, 0.08, 0.08, 0.08, 1);
    cairo_set_line_width(cr, kStroke + 2 * kRim);
  } else {
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_set_line_width(cr, kStroke);
  }
}

// Strokes the path `trace` makes, first wide and dark, then narrower and light over it.
template <typename Trace>
ulmix::Image Stroked(Trace trace) {
  Canvas canvas(kTileImageSize);
  cairo_t* cr = canvas.Context();
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (Pass pass : {Pass::Rim, Pass::Shape}) {
    SetPass(cr, pass);
    trace(cr, pass);
  }
  return canvas.ToImage();
}

geom::PointF At(geom::PointF along, double distance) {
  return geom::PointF{kCentre + along.X * distance, kCentre + along.Y * distance};
}

// The same way turned a quarter clockwise on the screen.
geom::PointF Across(geom::PointF along) {
  return geom::PointF{-along.Y, along.X};
}

void LineThrough(cairo_t* cr, std::initializer_list<geom::PointF> points) {
  bool first = true;
  for (geom::PointF p : points) {
    if (first) {
      cairo_move_to(cr, p.X, p.Y);
    } else {
      cairo_line_to(cr, p.X, p.Y);
    }
    first = false;
  }
}

geom::PointF Unit(double angle) {
  return geom::PointF{std::cos(angle), std::sin(angle)};
}

}  // namespace

geom::PointF StepVector(Direction d) {
  // Down-right, down-left, up-left, up-right: 60, 120, 240 and 300 degrees, Y down.
  constexpr std::array<double, 4> kDegrees = {60, 120, 240, 300};
  return Unit(kDegrees.at(static_cast<std::size_t>(d.Value())) * std::numbers::pi / 180);
}

ulmix::Image BarMark(geom::PointF along) {
  return Stroked([along](cairo_t* cr, Pass) {
    LineThrough(cr, {At(along, -38), At(along, 38)});
    cairo_stroke(cr);
  });
}

ulmix::Image RingMark() {
  return Stroked([](cairo_t* cr, Pass) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, kCentre, kCentre, 26, 0, 2 * std::numbers::pi);
    cairo_stroke(cr);
  });
}

ulmix::Image ChevronMark(geom::PointF towards) {
  const geom::PointF side = Across(towards);
  return Stroked([towards, side](cairo_t* cr, Pass) {
    const geom::PointF tip = At(towards, 24);
    const geom::PointF back = At(towards, -14);
    LineThrough(cr, {{back.X + 30 * side.X, back.Y + 30 * side.Y},
                     tip,
                     {back.X - 30 * side.X, back.Y - 30 * side.Y}});
    cairo_stroke(cr);
  });
}

ulmix::Image ArrowSign(geom::PointF towards) {
  const geom::PointF side = Across(towards);
  return Stroked([towards, side](cairo_t* cr, Pass) {
    LineThrough(cr, {At(towards, -44), At(towards, 20)});
    cairo_stroke(cr);
    // The head, filled, with the rim's or the shape's stroke around it.
    const geom::PointF tip = At(towards, 44);
    const geom::PointF base = At(towards, 14);
    LineThrough(cr, {tip,
                     {base.X + 22 * side.X, base.Y + 22 * side.Y},
                     {base.X - 22 * side.X, base.Y - 22 * side.Y}});
    cairo_close_path(cr);
    cairo_fill_preserve(cr);
    cairo_stroke(cr);
  });
}

std::vector<Sign> GameSigns() {
  std::vector<Sign> signs;
  // A diagonal is walked both ways: one bar for down-right and up-left, one for the other.
  for (Direction d : {kDirectionDownRight, kDirectionDownLeft}) {
    signs.push_back({MarkName(MonsterType::StraightWalking, d, {}), BarMark(StepVector(d))});
  }
  signs.push_back({MarkName(MonsterType::RandomWalking, std::nullopt, {}), RingMark()});
  for (int k = 0; k < kChevrons; ++k) {
    const geom::PointF towards = Unit(2 * std::numbers::pi * k / kChevrons);
    signs.push_back({MarkName(MonsterType::Chasing, std::nullopt, towards), ChevronMark(towards)});
  }
  for (Direction d : kDirections) signs.push_back({ArrowName(d), ArrowSign(StepVector(d))});
  return signs;
}

std::string MarkName(MonsterType type, std::optional<Direction> diagonal,
                     geom::PointF towardsGnome) {
  switch (type) {
    case MonsterType::StraightWalking:
      return "mark-straight-" + std::to_string(diagonal.value_or(kDirectionDownRight).Value() % 2);
    case MonsterType::RandomWalking:
      return "mark-random";
    case MonsterType::Chasing:
      break;
  }
  // The chevron nearest to the way to the gnome; the first when there is no way.
  const double turns = std::atan2(towardsGnome.Y, towardsGnome.X) / (2 * std::numbers::pi);
  const long nearest = std::lround(turns * kChevrons);
  return "mark-chasing-" + std::to_string(((nearest % kChevrons) + kChevrons) % kChevrons);
}

std::string ArrowName(Direction d) {
  constexpr std::array<const char*, 4> kNames = {"arrow-down-right", "arrow-down-left",
                                                 "arrow-up-left", "arrow-up-right"};
  return kNames.at(static_cast<std::size_t>(d.Value()));
}

}  // namespace game
