#pragma once

#include "game/tile_color.h"

namespace game {

// CIE L*a*b* relative to the D65 white, with L on the scale 0 to 1 (a and b on the same
// hundredth scale).
struct Lab {
  double L = 0, A = 0, B = 0;
};

// The cylindrical form of Lab: hue in degrees (0 to 360), chroma and luminance.
struct Lch {
  double H = 0, C = 0, L = 0;
};

Lab LabFromSrgb(ColorF c);
// The inverse path; channels may leave 0..1 for colours outside the sRGB gamut.
ColorF SrgbFromLab(Lab lab);

Lch LchFromLab(Lab lab);
Lab LabFromLch(Lch lch);

// The colour with its luminance moved by `delta` (clamped to 0..1) at the same hue and
// chroma, converted back to sRGB and clamped there.
ColorF ShiftLuminance(ColorF c, double delta);

}  // namespace game
