#pragma once

#include "geom/point.h"

namespace geom {

// An integer rectangle; Min holds the smaller coordinates.
struct Rectangle {
  Point Min;
  Point Max;

  constexpr std::int64_t Dx() const { return Max.X - Min.X; }
  constexpr std::int64_t Dy() const { return Max.Y - Min.Y; }
  constexpr Point Size() const { return {Dx(), Dy()}; }

  friend constexpr bool operator==(const Rectangle&, const Rectangle&) = default;
};

// A window rectangle, half-open: Min is inside, Max is not.
struct RectangleF32 {
  PointF32 Min;
  PointF32 Max;

  constexpr float Dx() const { return Max.X - Min.X; }
  constexpr float Dy() const { return Max.Y - Min.Y; }
  constexpr PointF32 Size() const { return {Dx(), Dy()}; }

  // Shrinks by d on every side; an axis too small for that collapses to its centre line.
  constexpr RectangleF32 Inset(float d) const {
    RectangleF32 r = *this;
    InsetAxis(r.Min.X, r.Max.X, d);
    InsetAxis(r.Min.Y, r.Max.Y, d);
    return r;
  }

  // Whether the two share a pixel: rectangles that only touch do not.
  constexpr bool Intersects(const RectangleF32& r) const {
    return Min.X < r.Max.X && r.Min.X < Max.X && Min.Y < r.Max.Y && r.Min.Y < Max.Y;
  }
  // The pixels both cover; where they share none, an empty rectangle whose Max is not
  // before its Min on either axis.
  constexpr RectangleF32 Intersection(const RectangleF32& r) const {
    const PointF32 min{Min.X > r.Min.X ? Min.X : r.Min.X, Min.Y > r.Min.Y ? Min.Y : r.Min.Y};
    const PointF32 max{Max.X < r.Max.X ? Max.X : r.Max.X, Max.Y < r.Max.Y ? Max.Y : r.Max.Y};
    return {min, {max.X > min.X ? max.X : min.X, max.Y > min.Y ? max.Y : min.Y}};
  }
  // The smallest rectangle that covers both.
  constexpr RectangleF32 Union(const RectangleF32& r) const {
    return {{Min.X < r.Min.X ? Min.X : r.Min.X, Min.Y < r.Min.Y ? Min.Y : r.Min.Y},
            {Max.X > r.Max.X ? Max.X : r.Max.X, Max.Y > r.Max.Y ? Max.Y : r.Max.Y}};
  }

  // Moved by an offset.
  friend constexpr RectangleF32 operator+(const RectangleF32& r, PointF32 d) {
    return {r.Min + d, r.Max + d};
  }
  friend constexpr RectangleF32 operator-(const RectangleF32& r, PointF32 d) {
    return {r.Min - d, r.Max - d};
  }
  friend constexpr bool operator==(const RectangleF32&, const RectangleF32&) = default;

 private:
  static constexpr void InsetAxis(float& min, float& max, float d) {
    if (2 * d > max - min) {
      min = max = (min + max) * 0.5f;
    } else {
      min += d;
      max -= d;
    }
  }
};

// Normalised: Min gets the smaller and Max the larger of each pair.
constexpr RectangleF32 RectF32(float x1, float y1, float x2, float y2) {
  return {{x1 < x2 ? x1 : x2, y1 < y2 ? y1 : y2}, {x1 < x2 ? x2 : x1, y1 < y2 ? y2 : y1}};
}

// Not normalised: a negative size leaves Max before Min.
constexpr RectangleF32 RectRelF32(float x, float y, float w, float h) {
  return {{x, y}, {x + w, y + h}};
}

constexpr bool PointF32::In(const RectangleF32& r) const {
  return r.Min.X <= X && X < r.Max.X && r.Min.Y <= Y && Y < r.Max.Y;
}

constexpr RectangleF32 PointF32::RectRel2D(float w, float h) const {
  return RectRelF32(X, Y, w, h);
}

}  // namespace geom
