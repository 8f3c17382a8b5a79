/*
 * Compresses an image to PNG in memory through libpng's simplified API; the stream overload reuses
 * that result, so a failed encode writes nothing.
 */
#include "ulmix/png_encode.h"

#include <png.h>

#include <string>

#include "ulmix/image_pixels.h"

namespace ulmix {
Result<std::vector<std::uint8_t>> EncodePNG(const Image& image) {
  if (!HoldsPixels(image)) return Fail("png: cannot encode an image without pixels");
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.Width);
  png.height = static_cast<png_uint_32>(image.Height);
  png.format = PNG_FORMAT_RGBA;

  png_alloc_size_t size = 0;
  // Given no buffer, this call only measures: it runs the whole compression to learn the byte
  // count, so the pixels are compressed twice.
  if (!png_image_write_get_memory_size(png, size, 0, image.Pix.data(), image.Stride(), nullptr)) {
    return Fail(std::string("png: ") + png.message);
  }
  std::vector<std::uint8_t> bytes(size);
  if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.Pix.data(), image.Stride(),
                                 nullptr)) {
    return Fail(std::string("png: ") + png.message);
  }
  bytes.resize(size);
  return bytes;
}

Status EncodePNG(const Image& image, std::ostream& out) {
  ULMIX_TRY_ASSIGN(auto bytes, EncodePNG(image));
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // A stream that had already failed ends up here too, since write then does nothing.
  if (!out) return Fail("png: writing the image failed");
  return {};
}

}  // namespace ulmix
