#include "game/signs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <string>

#include "game/tile_art.h"

namespace game {
namespace {

// A pixel of the sign's light shape: nearly white and opaque.
bool Light(ulmix::Color c) {
  return c.A == 255 && c.R > 230 && c.G > 230 && c.B > 230;
}
bool Dark(ulmix::Color c) {
  return c.A == 255 && c.R < 40 && c.G < 40 && c.B < 40;
}

// The light pixels' middle and the way along which they spread most (the principal axis of
// their second moments), in image coordinates.
struct Spread {
  int Count = 0;
  geom::PointF Middle;
  double Axis = 0;  // radians, in (-pi/2, pi/2]
};

Spread LightSpread(const ulmix::Image& image) {
  Spread s;
  double sx = 0, sy = 0;
  for (int y = 0; y < image.Height; ++y) {
    for (int x = 0; x < image.Width; ++x) {
      if (!Light(image.ColorAt(x, y))) continue;
      ++s.Count;
      sx += x;
      sy += y;
    }
  }
  if (s.Count == 0) return s;
  s.Middle = {sx / s.Count, sy / s.Count};
  double xx = 0, yy = 0, xy = 0;
  for (int y = 0; y < image.Height; ++y) {
    for (int x = 0; x < image.Width; ++x) {
      if (!Light(image.ColorAt(x, y))) continue;
      const double dx = x - s.Middle.X, dy = y - s.Middle.Y;
      xx += dx * dx;
      yy += dy * dy;
      xy += dx * dy;
    }
  }
  s.Axis = 0.5 * std::atan2(2 * xy, xx - yy);
  return s;
}

double Degrees(double radians) {
  return radians * 180 / std::numbers::pi;
}

TEST(SignsTest, TheStepsGoAtSixtyDegreesFromTheRow) {
  const struct {
    Direction D;
    double X, Y;
  } cases[] = {{kDirectionDownRight, 0.5, 0.866},
               {kDirectionDownLeft, -0.5, 0.866},
               {kDirectionUpLeft, -0.5, -0.866},
               {kDirectionUpRight, 0.5, -0.866}};
  for (const auto& c : cases) {
    const geom::PointF v = StepVector(c.D);
    EXPECT_NEAR(v.X, c.X, 1e-3) << c.D.Value();
    EXPECT_NEAR(v.Y, c.Y, 1e-3) << c.D.Value();
  }
}

// Every sign is a light shape in a dark rim on a transparent square of a sprite's frame:
// it reads over any colour, and the corners, where a sprite's neighbours show, stay clear.
TEST(SignsTest, EverySignIsALightShapeInADarkRimOnAClearSquare) {
  std::set<std::string> names;
  for (const Sign& sign : GameSigns()) {
    SCOPED_TRACE(sign.Name);
    EXPECT_TRUE(names.insert(sign.Name).second) << "a name given twice";
    ASSERT_EQ(sign.Image.Width, kTileImageSize);
    ASSERT_EQ(sign.Image.Height, kTileImageSize);
    int light = 0, dark = 0;
    for (int y = 0; y < kTileImageSize; ++y) {
      for (int x = 0; x < kTileImageSize; ++x) {
        light += Light(sign.Image.ColorAt(x, y));
        dark += Dark(sign.Image.ColorAt(x, y));
      }
    }
    EXPECT_GT(light, 800);
    EXPECT_GT(dark, 400);
    for (int corner : {0, kTileImageSize - 1}) {
      EXPECT_EQ(sign.Image.ColorAt(corner, corner).A, 0);
      EXPECT_EQ(sign.Image.ColorAt(corner, kTileImageSize - 1 - corner).A, 0);
    }
  }
  EXPECT_EQ(names.size(), 2u + 1u + 8u + 4u);
}

TEST(SignsTest, ABarLiesAlongItsDiagonalAndARingAroundTheMiddle) {
  for (Direction d : kDirections) {
    const geom::PointF along = StepVector(d);
    const Spread bar = LightSpread(BarMark(along));
    // An axis has no sense: a bar along a way is the bar along the opposite way.
    double off = Degrees(bar.Axis - std::atan(along.Y / along.X));
    EXPECT_NEAR(std::remainder(off, 180.0), 0, 2) << d.Value();
    EXPECT_NEAR(bar.Middle.X, 64, 1);
    EXPECT_NEAR(bar.Middle.Y, 64, 1);
  }
  const ulmix::Image ring = RingMark();
  EXPECT_NEAR(LightSpread(ring).Middle.X, 64, 1);
  EXPECT_EQ(ring.ColorAt(64, 64).A, 0) << "a ring, not a disc";
  EXPECT_TRUE(Light(ring.ColorAt(64 + 26, 64)));
  EXPECT_TRUE(Light(ring.ColorAt(64, 64 - 26)));
}

// What lies ahead of a sign's middle along `towards` and what behind: the light pixels, and
// how far the light reaches to either side.
struct Halves {
  // Light pixels on the way itself, within 4 pixels of it.
  int Ahead = 0, Behind = 0;
  double WideAhead = 0, WideBehind = 0;
  double Aside = 0;  // the light's middle off the way
};

Halves HalvesOf(const ulmix::Image& sign, geom::PointF towards) {
  Halves h;
  for (int y = 0; y < sign.Height; ++y) {
    for (int x = 0; x < sign.Width; ++x) {
      if (!Light(sign.ColorAt(x, y))) continue;
      const double along = (x - 63.5) * towards.X + (y - 63.5) * towards.Y;
      const double across = std::abs((x - 63.5) * -towards.Y + (y - 63.5) * towards.X);
      if (across < 4) (along > 0 ? h.Ahead : h.Behind) += 1;
      double& wide = along > 0 ? h.WideAhead : h.WideBehind;
      wide = std::max(wide, across);
    }
  }
  const Spread s = LightSpread(sign);
  h.Aside = (s.Middle.X - 63.5) * -towards.Y + (s.Middle.Y - 63.5) * towards.X;
  return h;
}

// Both are even about their way. A chevron lies on its way only ahead of its middle, where
// its tip is, and is open behind; an arrow is widest ahead, where its head is.
TEST(SignsTest, ChevronsAndArrowsPointTheirWay) {
  for (int k = 0; k < 8; ++k) {
    SCOPED_TRACE(k);
    const double angle = 2 * std::numbers::pi * k / 8;
    const geom::PointF towards{std::cos(angle), std::sin(angle)};
    const Halves chevron = HalvesOf(ChevronMark(towards), towards);
    EXPECT_GT(chevron.Ahead, 20);
    EXPECT_EQ(chevron.Behind, 0);
    EXPECT_NEAR(chevron.Aside, 0, 1);
    const Halves arrow = HalvesOf(ArrowSign(towards), towards);
    EXPECT_GT(arrow.WideAhead, 2 * arrow.WideBehind);
    EXPECT_NEAR(arrow.Aside, 0, 1);
  }
}

TEST(SignsTest, EachKindGetsItsMarkAndTheChaserTheChevronNearestTheGnome) {
  EXPECT_EQ(MarkName(MonsterType::StraightWalking, kDirectionDownRight, {}), "mark-straight-0");
  EXPECT_EQ(MarkName(MonsterType::StraightWalking, kDirectionUpLeft, {5, 5}), "mark-straight-0");
  EXPECT_EQ(MarkName(MonsterType::StraightWalking, kDirectionDownLeft, {}), "mark-straight-1");
  EXPECT_EQ(MarkName(MonsterType::StraightWalking, kDirectionUpRight, {}), "mark-straight-1");
  EXPECT_EQ(MarkName(MonsterType::RandomWalking, std::nullopt, {1, 1}), "mark-random");
  const struct {
    geom::PointF Way;
    const char* Name;
  } chases[] = {{{10, 1}, "mark-chasing-0"},  {{3, 3}, "mark-chasing-1"},
                {{0, 9}, "mark-chasing-2"},   {{-4, 0.5}, "mark-chasing-4"},
                {{-2, -2}, "mark-chasing-5"}, {{1, -10}, "mark-chasing-6"},
                {{5, -4}, "mark-chasing-7"},  {{0, 0}, "mark-chasing-0"}};
  for (const auto& c : chases) {
    EXPECT_EQ(MarkName(MonsterType::Chasing, std::nullopt, c.Way), c.Name)
        << c.Way.X << "," << c.Way.Y;
  }
  std::set<std::string> names;
  for (const Sign& sign : GameSigns()) names.insert(sign.Name);
  for (Direction d : kDirections) EXPECT_TRUE(names.contains(ArrowName(d)));
  EXPECT_TRUE(names.contains("mark-random"));
  EXPECT_TRUE(names.contains("mark-chasing-7"));
}

}  // namespace
}  // namespace game
