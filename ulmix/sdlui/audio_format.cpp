/*
 * Turns mono float samples into interleaved device bytes. Each sample is encoded once into the low
 * bits of a 32-bit value, and those bits are then laid out byte by byte for every channel, so byte
 * order matters only in the last step.
 */
#include "ulmix/sdlui/audio_format.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace ulmix::sdlui {
namespace {

// The sample as the format's bits, in the lowest bits of the result.
std::uint32_t Encode(float sample, SDL_AudioFormat format) {
  const float x = std::clamp(sample, -1.0f, 1.0f);
  if (SDL_AUDIO_ISFLOAT(format)) return std::bit_cast<std::uint32_t>(x);
  const int bits = SDL_AUDIO_BITSIZE(format);
  const double largest = std::ldexp(1.0, bits - 1) - 1;
  auto value = static_cast<std::int64_t>(std::lround(x * largest));
  // Moves the signed range up by half: in 16 bits, -1, 0 and 1 become 1, 32768 and 65535, so
  // silence is the middle value.
  if (!SDL_AUDIO_ISSIGNED(format)) value += static_cast<std::int64_t>(largest) + 1;
  // A negative value wraps to two's complement; WriteBytes drops the bits above the format's
  // width.
  return static_cast<std::uint32_t>(value);
}

void WriteBytes(std::uint32_t bits, std::size_t bytes, bool bigEndian, Uint8* out) {
  for (std::size_t i = 0; i < bytes; ++i) {
    const std::size_t shift = 8 * (bigEndian ? bytes - 1 - i : i);
    out[i] = static_cast<Uint8>(bits >> shift);
  }
}

}  // namespace

std::size_t FrameBytes(SDL_AudioFormat format, int channels) {
  return static_cast<std::size_t>(SDL_AUDIO_BITSIZE(format) / 8) *
         static_cast<std::size_t>(channels);
}

void WriteFrames(std::span<const float> mono, SDL_AudioFormat format, int channels, Uint8* out) {
  const auto bytes = static_cast<std::size_t>(SDL_AUDIO_BITSIZE(format) / 8);
  const bool bigEndian = SDL_AUDIO_ISBIGENDIAN(format);
  for (float sample : mono) {
    const std::uint32_t bits = Encode(sample, format);
    for (int c = 0; c < channels; ++c, out += bytes) WriteBytes(bits, bytes, bigEndian, out);
  }
}

}  // namespace ulmix::sdlui
