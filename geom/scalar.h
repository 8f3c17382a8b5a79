#pragma once

#include <cmath>
#include <limits>

namespace geom {

inline double Sin(double x) {
  return std::sin(x);
}
inline double Cos(double x) {
  return std::cos(x);
}
inline double Abs(double x) {
  return std::fabs(x);
}

// The 32-bit functions compute in 64 bits and convert back.
inline float Sin32(float x) {
  return static_cast<float>(std::sin(static_cast<double>(x)));
}
inline float Cos32(float x) {
  return static_cast<float>(std::cos(static_cast<double>(x)));
}
inline float Floor32(float x) {
  return static_cast<float>(std::floor(static_cast<double>(x)));
}
// Halves round away from zero.
inline float Round32(float x) {
  return static_cast<float>(std::round(static_cast<double>(x)));
}

constexpr double NaN() {
  return std::numeric_limits<double>::quiet_NaN();
}
constexpr float NaN32() {
  return std::numeric_limits<float>::quiet_NaN();
}
constexpr bool IsNaN32(float x) {
  return x != x;
}

// NaN in either argument gives NaN: a length left open stays open.
constexpr float Max32(float a, float b) {
  if (IsNaN32(a) || IsNaN32(b)) return NaN32();
  return a > b ? a : b;
}
constexpr float Min32(float a, float b) {
  if (IsNaN32(a) || IsNaN32(b)) return NaN32();
  return a < b ? a : b;
}

}  // namespace geom
