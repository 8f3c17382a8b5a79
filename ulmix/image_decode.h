#pragma once

#include <cstdint>
#include <istream>
#include <span>
#include <string_view>

#include "ulmix/error.h"
#include "ulmix/image.h"

namespace ulmix {

// The largest width and height an image may declare, and the most pixels it may have.
// Both are checked against the header before any pixel is decoded, so a small hostile
// file cannot make the game allocate gigabytes: a side alone would still let a 1 MB PNG
// of 16384 x 16384 ask for 1 GiB of pixels, and more for its texture and scaled copies.
// The game's largest picture is a strip of 2560 x 128; 2048 x 2048 (16 MiB of pixels) is
// twelve times that and still leaves room for a finer sprite or a wide strip.
inline constexpr int kMaxImageSide = 16384;
inline constexpr long kMaxImagePixels = 2048L * 2048L;

// Whether an image of width x height pixels has pixels and keeps within kMaxImageSide and
// kMaxImagePixels; the error names it as `what` ("image", "text").
Status CheckImageSize(std::string_view what, long width, long height);

// Decodes a PNG, JPEG or GIF (first frame) image, recognised by its leading signature.
Result<Image> DecodeImage(std::span<const std::uint8_t> data);

// Reads the whole stream and decodes it with DecodeImage.
Result<Image> ImageDecoder(std::istream& in);

}  // namespace ulmix
