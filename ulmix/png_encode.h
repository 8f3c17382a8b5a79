#pragma once

#include <cstdint>
#include <ostream>
#include <vector>

#include "ulmix/error.h"
#include "ulmix/image.h"

namespace ulmix {

// Encodes the image as an 8-bit RGBA PNG with libpng's default settings.
Result<std::vector<std::uint8_t>> EncodePNG(const Image& image);

// Encodes the image as PNG and writes it to the stream.
Status EncodePNG(const Image& image, std::ostream& out);

}  // namespace ulmix
