#pragma once

#include <cstddef>

#include "ulmix/image.h"

namespace ulmix {

// Whether the image has a size and exactly the pixel bytes that size asks for; the image
// code refuses anything else instead of reading past the buffer.
inline bool HoldsPixels(const Image& image) {
  return !image.Empty() &&
         image.Pix.size() == static_cast<std::size_t>(image.Width) * image.Height * 4;
}

}  // namespace ulmix
