#pragma once

#include <cstdint>
#include <istream>
#include <span>
#include <string_view>

#include "ulmix/error.h"
#include "ulmix/image.h"

namespace ulmix {

// The largest width and height an image may declare. Checked against the header before any
// pixel is decoded, so a hostile file cannot make the game allocate gigabytes.
inline constexpr int kMaxImageSide = 16384;

// Whether an image of width x height pixels has pixels and keeps within kMaxImageSide; the
// error names it as `what` ("image", "text").
Status CheckImageSize(std::string_view what, long width, long height);

// Decodes a PNG, JPEG or GIF (first frame) image, recognised by its leading signature.
Result<Image> DecodeImage(std::span<const std::uint8_t> data);

// Reads the whole stream and decodes it with DecodeImage.
Result<Image> ImageDecoder(std::istream& in);

}  // namespace ulmix
