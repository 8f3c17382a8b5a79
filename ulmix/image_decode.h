#pragma once

#include <cstdint>
#include <istream>
#include <span>

#include "ulmix/error.h"
#include "ulmix/image.h"

namespace ulmix {

// The largest width and height an image may declare. Checked against the header before any
// pixel is decoded, so a hostile file cannot make the game allocate gigabytes.
inline constexpr int kMaxImageSide = 16384;

// Decodes a PNG, JPEG or GIF (first frame) image, recognised by its leading signature.
Result<Image> DecodeImage(std::span<const std::uint8_t> data);

// Reads the whole stream and decodes it with DecodeImage.
Result<Image> ImageDecoder(std::istream& in);

}  // namespace ulmix
