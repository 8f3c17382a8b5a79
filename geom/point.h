/*
 * Value types for coordinates, in 64-bit integers, doubles and floats, whose operators return new
 * values. Grid and window pixels convert through ToF32 and ToInt. RectangleF32 holds PointF32 by
 * value while PointF32 has members that take or return rectangles, so those are only declared here
 * and the rectangle header, included last, defines them.
 */
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "geom/scalar.h"

namespace geom {

struct PointF32;
struct RectangleF32;

// A grid position or a size in whole pixels.
struct Point {
  std::int64_t X = 0;
  std::int64_t Y = 0;

  std::string ToString() const { return std::to_string(X) + ", " + std::to_string(Y); }
  constexpr PointF32 ToF32() const;
  // The sum of the distances along both axes, not the straight line: (1, 2) to (4, -2) gives 3 + 4
  // = 7.
  constexpr std::int64_t DistInt(Point q) const { return SubAbs(X, q.X) + SubAbs(Y, q.Y); }

  friend constexpr Point operator+(Point a, Point b) { return {a.X + b.X, a.Y + b.Y}; }
  friend constexpr Point operator-(Point a, Point b) { return {a.X - b.X, a.Y - b.Y}; }
  friend constexpr Point operator*(Point p, std::int64_t f) { return {p.X * f, p.Y * f}; }
  friend constexpr bool operator==(Point, Point) = default;

 private:
  static constexpr std::int64_t SubAbs(std::int64_t a, std::int64_t b) {
    return a > b ? a - b : b - a;
  }
};

// A point or vector in model space (Y up).
struct PointF {
  double X = 0;
  double Y = 0;

  constexpr double Dot(PointF q) const { return X * q.X + Y * q.Y; }
  double Len() const { return std::sqrt(X * X + Y * Y); }
  // The zero vector gives non-finite coordinates, never an error.
  PointF Norm() const { return *this * (1 / Len()); }

  friend constexpr PointF operator+(PointF a, PointF b) { return {a.X + b.X, a.Y + b.Y}; }
  friend constexpr PointF operator-(PointF a, PointF b) { return {a.X - b.X, a.Y - b.Y}; }
  friend constexpr PointF operator*(PointF p, double f) { return {p.X * f, p.Y * f}; }
  // Exact, without tolerance: a closing point that is off by a rounding error is not seen as a
  // repeat by PolygonF::Triangulate.
  friend constexpr bool operator==(PointF, PointF) = default;
};

using PointsF = std::vector<PointF>;

// A position or size in window pixels.
struct PointF32 {
  float X = 0;
  float Y = 0;

  constexpr bool In(const RectangleF32& r) const;
  // Truncates toward zero.
  constexpr Point ToInt() const {
    // Both -0.5 and 0.5 become 0. NaN or a value beyond 64 bits has no defined result.
    return {static_cast<std::int64_t>(X), static_cast<std::int64_t>(Y)};
  }
  constexpr RectangleF32 RectRel2D(float w, float h) const;

  friend constexpr PointF32 operator+(PointF32 a, PointF32 b) { return {a.X + b.X, a.Y + b.Y}; }
  friend constexpr PointF32 operator-(PointF32 a, PointF32 b) { return {a.X - b.X, a.Y - b.Y}; }
  friend constexpr PointF32 operator*(PointF32 p, float f) { return {p.X * f, p.Y * f}; }
  friend constexpr bool operator==(PointF32, PointF32) = default;
};

constexpr PointF32 Point::ToF32() const {
  // Floats hold every whole number only up to 2^24: 16777217 becomes 16777216.
  return {static_cast<float>(X), static_cast<float>(Y)};
}

// Each axis is chosen on its own: (3, 1) and (2, 5) give (3, 5). NaN on an axis stays NaN there.
constexpr PointF32 MaxPtF32(PointF32 a, PointF32 b) {
  return {Max32(a.X, b.X), Max32(a.Y, b.Y)};
}

}  // namespace geom

template <>
struct std::hash<geom::Point> {
  std::size_t operator()(geom::Point p) const noexcept {
    // Unsigned arithmetic wraps, so negative or large coordinates are fine. X and Y are mixed in
    // differently, which makes the order of the pair matter.
    std::uint64_t h = static_cast<std::uint64_t>(p.X) * 0x9E3779B97F4A7C15ull;
    h ^= static_cast<std::uint64_t>(p.Y) + 0x7F4A7C159E3779B9ull + (h << 6) + (h >> 2);
    return static_cast<std::size_t>(h);
  }
};

#include "geom/rectangle.h"
