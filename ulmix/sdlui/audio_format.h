#pragma once

#include <SDL.h>

#include <cstddef>
#include <span>

namespace ulmix::sdlui {

// The bytes of one frame (a sample for every channel) in `format`.
std::size_t FrameBytes(SDL_AudioFormat format, int channels);

// Writes mono samples from -1 to 1 as frames of `format` with the sample repeated on every
// channel: SDL's 8, 16 and 32-bit signed and unsigned integers and 32-bit floats, in either
// byte order. Samples beyond full scale are clamped. `out` holds mono.size() frames.
void WriteFrames(std::span<const float> mono, SDL_AudioFormat format, int channels, Uint8* out);

}  // namespace ulmix::sdlui
