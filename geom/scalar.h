#pragma once

#include <limits>

namespace geom {

// A length left open is NaN; these keep it open where the standard functions would not.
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
