/*
 * Converts colours between gamma-encoded sRGB, Lab and Lch, and shifts a colour's luminance there.
 * The forward path expands gamma, multiplies into XYZ, divides by the white and applies the Lab
 * curve; the way back undoes these steps in reverse order. ShiftLuminance chains all four
 * conversions and is the one place that clamps.
 */
#include "game/lab_color.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/glm.hpp>

namespace game {

namespace {

constexpr double kWhiteX = 0.95047, kWhiteY = 1.0, kWhiteZ = 1.08883;
constexpr double kDelta = 6.0 / 29.0;

// Linear sRGB to XYZ (D65). glm stores columns, so the rows of the usual table are
// transposed here. The way back is the exact inverse, so that a round trip is lossless.
const glm::dmat3 kToXyz = glm::transpose(glm::dmat3(0.4124564, 0.3575761, 0.1804375,  //
                                                    0.2126729, 0.7151522, 0.0721750,  //
                                                    0.0193339, 0.1191920, 0.9503041));
// Has to follow kToXyz, since objects in one file are initialised in order of definition.
const glm::dmat3 kFromXyz = glm::inverse(kToXyz);

double ExpandGamma(double v) {
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

// Out-of-gamut negatives take the linear branch, so std::pow never sees a negative base.
double CompressGamma(double v) {
  return v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
}

// The branches meet at t = (6/29)^3, where both give 6/29; LabFInverse therefore switches at
// kDelta.
double LabF(double t) {
  return t > kDelta * kDelta * kDelta ? std::cbrt(t) : t / (3 * kDelta * kDelta) + 4.0 / 29.0;
}

double LabFInverse(double t) {
  return t > kDelta ? t * t * t : 3 * kDelta * kDelta * (t - 4.0 / 29.0);
}

}  // namespace

Lab LabFromSrgb(ColorF c) {
  glm::dvec3 xyz = kToXyz * glm::dvec3(ExpandGamma(c.R), ExpandGamma(c.G), ExpandGamma(c.B));
  double fx = LabF(xyz.x / kWhiteX), fy = LabF(xyz.y / kWhiteY), fz = LabF(xyz.z / kWhiteZ);
  // White has fx = fy = fz = 1, giving L = 1 and A = B = 0.
  return Lab{1.16 * fy - 0.16, 5.0 * (fx - fy), 2.0 * (fy - fz)};
}

ColorF SrgbFromLab(Lab lab) {
  double fy = (lab.L + 0.16) / 1.16;
  glm::dvec3 xyz(kWhiteX * LabFInverse(fy + lab.A / 5.0), kWhiteY * LabFInverse(fy),
                 kWhiteZ * LabFInverse(fy - lab.B / 2.0));
  glm::dvec3 rgb = kFromXyz * xyz;
  return ColorF{CompressGamma(rgb.r), CompressGamma(rgb.g), CompressGamma(rgb.b)};
}

Lch LchFromLab(Lab lab) {
  double hue = std::atan2(lab.B, lab.A) * 180 / std::numbers::pi;
  // std::atan2 returns -180 to 180 degrees, so -90 becomes 270.
  if (hue < 0) hue += 360;
  return Lch{hue, std::hypot(lab.A, lab.B), lab.L};
}

Lab LabFromLch(Lch lch) {
  double radians = lch.H * std::numbers::pi / 180;
  return Lab{lch.L, lch.C * std::cos(radians), lch.C * std::sin(radians)};
}

ColorF ShiftLuminance(ColorF c, double delta) {
  Lch lch = LchFromLab(LabFromSrgb(c));
  lch.L = std::clamp(lch.L + delta, 0.0, 1.0);
  return Clamped(SrgbFromLab(LabFromLch(lch)));
}

}  // namespace game
