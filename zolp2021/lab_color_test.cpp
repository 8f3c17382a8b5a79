#include "zolp2021/lab_color.h"

#include <gtest/gtest.h>

namespace zolp2021 {
namespace {

TEST(LabColorTest, MatchesPublishedValuesOfThePrimaries) {
  struct Case {
    ColorF srgb;
    Lab lab;  // CIE L*a*b* on the hundredth scale
  };
  const Case cases[] = {
      {{1, 1, 1}, {1, 0, 0}},
      {{0, 0, 0}, {0, 0, 0}},
      {{1, 0, 0}, {0.53241, 0.80092, 0.67203}},
      {{0, 1, 0}, {0.87735, -0.86183, 0.83179}},
      {{0, 0, 1}, {0.32297, 0.79188, -1.07860}},
  };
  for (const Case& c : cases) {
    Lab lab = LabFromSrgb(c.srgb);
    EXPECT_NEAR(lab.L, c.lab.L, 1e-4);
    EXPECT_NEAR(lab.A, c.lab.A, 1e-4);
    EXPECT_NEAR(lab.B, c.lab.B, 1e-4);
  }
}

TEST(LabColorTest, RoundTripsThroughLch) {
  const ColorF colours[] = {
      {1, 152 / 255.0, 73 / 255.0},
      {0.2, 0.4, 0.6},
      {0.01, 0.02, 0.03},
      {1, 1, 1},
      {0, 0, 0},
      {0.5, 0.5, 0.5},
  };
  for (const ColorF& c : colours) {
    ColorF back = SrgbFromLab(LabFromLch(LchFromLab(LabFromSrgb(c))));
    EXPECT_NEAR(back.R, c.R, 1e-9);
    EXPECT_NEAR(back.G, c.G, 1e-9);
    EXPECT_NEAR(back.B, c.B, 1e-9);
  }
}

TEST(LabColorTest, HueIsInDegreesFromZeroTo360) {
  Lch lch = LchFromLab(Lab{0.5, 0, -0.3});
  EXPECT_DOUBLE_EQ(lch.H, 270);
  EXPECT_DOUBLE_EQ(lch.C, 0.3);
  EXPECT_DOUBLE_EQ(lch.L, 0.5);
}

int eightBits(double v) {
  return canvasChannel(v) >> 8;
}

TEST(LabColorTest, ShadesOfTheTileColour) {
  ColorF base{1, 152 / 255.0, 73 / 255.0};
  ColorF light = ShiftLuminance(base, 0.1);
  ColorF dark = ShiftLuminance(base, -0.1);
  // The light shade's red leaves the gamut and is clamped.
  EXPECT_EQ(light.R, 1);
  EXPECT_EQ(eightBits(light.G), 179);
  EXPECT_EQ(eightBits(light.B), 99);
  EXPECT_EQ(eightBits(dark.R), 224);
  EXPECT_EQ(eightBits(dark.G), 126);
  EXPECT_EQ(eightBits(dark.B), 47);
}

TEST(LabColorTest, ShadesClampTheLuminance) {
  // Near white the light shade is taken from luminance 1, near black the dark one from 0.
  ColorF nearWhite{0.97, 0.97, 0.97};
  ColorF lighter = ShiftLuminance(nearWhite, 0.1);
  EXPECT_NEAR(lighter.R, 1, 1e-6);
  EXPECT_NEAR(lighter.G, 1, 1e-6);
  EXPECT_NEAR(lighter.B, 1, 1e-6);
  ColorF darker = ShiftLuminance(ColorF{0.03, 0.03, 0.03}, -0.1);
  EXPECT_NEAR(darker.R, 0, 1e-6);
  EXPECT_NEAR(darker.G, 0, 1e-6);
  EXPECT_NEAR(darker.B, 0, 1e-6);
}

TEST(LabColorTest, ShadesStayInsideTheGamut) {
  // A saturated blue at full luminance leaves sRGB on the way back: every channel is clamped.
  for (double delta : {0.5, -0.5}) {
    ColorF shade = ShiftLuminance(ColorF{0, 0, 1}, delta);
    for (double v : {shade.R, shade.G, shade.B}) {
      EXPECT_GE(v, 0);
      EXPECT_LE(v, 1);
    }
  }
}

}  // namespace
}  // namespace zolp2021
