#include "game/lab_color.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(LabColorTest, MatchesPublishedValuesOfThePrimaries) {
  struct Case {
    ColorF Srgb;
    Lab Want;  // CIE L*a*b* on the hundredth scale
  };
  const Case cases[] = {
      {{1, 1, 1}, {1, 0, 0}},
      {{0, 0, 0}, {0, 0, 0}},
      {{1, 0, 0}, {0.53241, 0.80092, 0.67203}},
      {{0, 1, 0}, {0.87735, -0.86183, 0.83179}},
      {{0, 0, 1}, {0.32297, 0.79188, -1.07860}},
  };
  for (const Case& c : cases) {
    Lab lab = LabFromSrgb(c.Srgb);
    EXPECT_NEAR(lab.L, c.Want.L, 1e-4);
    EXPECT_NEAR(lab.A, c.Want.A, 1e-4);
    EXPECT_NEAR(lab.B, c.Want.B, 1e-4);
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

int EightBits(double v) {
  return CanvasChannel(v) >> 8;
}

TEST(LabColorTest, ShadesOfTheTileColour) {
  ColorF base{1, 152 / 255.0, 73 / 255.0};
  ColorF light = ShiftLuminance(base, 0.1);
  ColorF dark = ShiftLuminance(base, -0.1);
  // The light shade's red leaves the gamut and is clamped.
  EXPECT_EQ(light.R, 1);
  EXPECT_EQ(EightBits(light.G), 179);
  EXPECT_EQ(EightBits(light.B), 99);
  EXPECT_EQ(EightBits(dark.R), 224);
  EXPECT_EQ(EightBits(dark.G), 126);
  EXPECT_EQ(EightBits(dark.B), 47);
}

TEST(LabColorTest, ShadesClampTheLuminance) {
  // A shade beyond white or black is taken from luminance 1 or 0 at the colour's hue and
  // chroma. Coloured inputs show it: for grey, clamping the channels would hide the step.
  struct Case {
    const char* Name;
    ColorF Base;
    double Delta;
    int R, G, B;  // eight-bit channels of the shade
  };
  const Case cases[] = {
      {"pale green lightened", {0xC0 / 255.0, 1, 0xC0 / 255.0}, 0.1, 208, 255, 208},
      {"dark violet darkened", {0x30 / 255.0, 0x10 / 255.0, 0x40 / 255.0}, -0.2, 27, 0, 38},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    ColorF shade = ShiftLuminance(c.Base, c.Delta);
    EXPECT_EQ(EightBits(shade.R), c.R);
    EXPECT_EQ(EightBits(shade.G), c.G);
    EXPECT_EQ(EightBits(shade.B), c.B);
  }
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
}  // namespace game
