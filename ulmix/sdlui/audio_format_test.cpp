/*
 * Checks the exact bytes written for single samples across formats and byte orders, then the
 * layout of two frames with several channels.
 */
#include "ulmix/sdlui/audio_format.h"

#include <gtest/gtest.h>

#include <vector>

namespace ulmix::sdlui {
namespace {

TEST(AudioFormatTest, EachFormatWritesFullScaleSilenceAndItsByteOrder) {
  struct Case {
    const char* Name;
    SDL_AudioFormat Format;
    float Sample;
    std::vector<Uint8> Bytes;
  };
  // Bytes stand in memory order. Full scale is symmetric, so -1 in 16 bits is -32767 (0x8001) and
  // not -32768. Half of S8's 127 is 63.5, which rounds away from zero to 64 (0x40).
  const Case cases[] = {
      {"S16LSB full", AUDIO_S16LSB, 1.0f, {0xFF, 0x7F}},
      {"S16LSB most negative", AUDIO_S16LSB, -1.0f, {0x01, 0x80}},
      {"S16MSB full", AUDIO_S16MSB, 1.0f, {0x7F, 0xFF}},
      {"S16LSB silence", AUDIO_S16LSB, 0.0f, {0x00, 0x00}},
      {"U16LSB silence", AUDIO_U16LSB, 0.0f, {0x00, 0x80}},
      {"U16MSB full", AUDIO_U16MSB, 1.0f, {0xFF, 0xFF}},
      {"S8 half", AUDIO_S8, 0.5f, {0x40}},
      {"U8 silence", AUDIO_U8, 0.0f, {0x80}},
      {"U8 most negative", AUDIO_U8, -1.0f, {0x01}},
      {"S32LSB full", AUDIO_S32LSB, 1.0f, {0xFF, 0xFF, 0xFF, 0x7F}},
      {"S32MSB silence", AUDIO_S32MSB, 0.0f, {0, 0, 0, 0}},
      {"F32LSB one", AUDIO_F32LSB, 1.0f, {0x00, 0x00, 0x80, 0x3F}},
      {"F32MSB minus a half", AUDIO_F32MSB, -0.5f, {0xBF, 0x00, 0x00, 0x00}},
      {"beyond full scale clamps", AUDIO_S16LSB, 3.0f, {0xFF, 0x7F}},
      {"beyond full scale clamps a float", AUDIO_F32LSB, -2.0f, {0x00, 0x00, 0x80, 0xBF}},
  };
  for (const Case& c : cases) {
    // No expected byte is 0xAA, so one left unwritten shows up as a mismatch.
    std::vector<Uint8> out(c.Bytes.size(), 0xAA);
    // Has to stop the test on a mismatch: WriteFrames writes as many bytes as the format needs,
    // whatever the size of `out`.
    ASSERT_EQ(FrameBytes(c.Format, 1), c.Bytes.size()) << c.Name;
    const float mono[] = {c.Sample};
    WriteFrames(mono, c.Format, 1, out.data());
    EXPECT_EQ(out, c.Bytes) << c.Name;
  }
}

TEST(AudioFormatTest, EveryChannelOfAFrameCarriesTheSample) {
  const float mono[] = {0.5f, -0.5f};
  // Two frames of three 2-byte samples: 2 * 3 * 2 = 12 bytes.
  std::vector<Uint8> out(FrameBytes(AUDIO_S16LSB, 3) * 2, 0xAA);
  ASSERT_EQ(out.size(), 12u);
  WriteFrames(mono, AUDIO_S16LSB, 3, out.data());
  // 0.5 and -0.5 of 32767, rounded: 16384 (0x4000) and -16384 (0xC000).
  EXPECT_EQ(out, (std::vector<Uint8>{0x00, 0x40, 0x00, 0x40, 0x00, 0x40, 0x00, 0xC0, 0x00, 0xC0,
                                     0x00, 0xC0}));
}

}  // namespace
}  // namespace ulmix::sdlui
