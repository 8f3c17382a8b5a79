// Image files as the resources folder may hold them: whatever decodes must be a well-formed
// raster within the size and pixel limits, survive the PNG round trip that the strip cache makes,
// and resample without reading outside it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <sstream>
#include <string>
#include <utility>

#include "fuzz/fuzz_check.h"
#include "ulmix/image_decode.h"
#include "ulmix/png_encode.h"
#include "ulmix/resample.h"

namespace {

// Larger pictures decode, but resampling them for every input would slow the search.
constexpr long kMaxResampledPixels = 1 << 16;

void CheckRaster(const ulmix::Image& image) {
  FUZZ_CHECK(image.Width > 0 && image.Height > 0);
  FUZZ_CHECK(image.Width <= ulmix::kMaxImageSide && image.Height <= ulmix::kMaxImageSide);
  FUZZ_CHECK(static_cast<long>(image.Width) * image.Height <= ulmix::kMaxImagePixels);
  FUZZ_CHECK(image.Pix.size() == static_cast<std::size_t>(image.Width) * image.Height * 4);
}

void CheckPngRoundTrip(const ulmix::Image& image) {
  auto png = ulmix::EncodePNG(image);
  FUZZ_CHECK(png.has_value());
  auto decoded = ulmix::DecodeImage(*png);
  FUZZ_CHECK(decoded.has_value());
  FUZZ_CHECK(*decoded == image);
}

// Averaging cannot make a pixel more or less opaque than every source pixel.
void CheckResample(const ulmix::Image& image) {
  std::uint8_t lowest = 255, highest = 0;
  for (std::size_t i = 3; i < image.Pix.size(); i += 4) {
    lowest = std::min(lowest, image.Pix[i]);
    highest = std::max(highest, image.Pix[i]);
  }
  for (auto [w, h] : {std::pair{image.Width / 3 + 1, image.Height / 2 + 1},
                      std::pair{image.Width * 2, image.Height + 3}}) {
    ulmix::Image scaled = ulmix::Resample(image, w, h);
    FUZZ_CHECK(scaled.Width == w && scaled.Height == h);
    FUZZ_CHECK(scaled.Pix.size() == static_cast<std::size_t>(w) * h * 4);
    for (std::size_t i = 3; i < scaled.Pix.size(); i += 4) {
      FUZZ_CHECK(scaled.Pix[i] >= lowest && scaled.Pix[i] <= highest);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Through the stream decoder the resources are read with, and its byte limit.
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  auto image = ulmix::ImageDecoder(in);
  if (!image) return 0;
  CheckRaster(*image);
  if (static_cast<long>(image->Width) * image->Height > kMaxResampledPixels) return 0;
  CheckPngRoundTrip(*image);
  CheckResample(*image);
  return 0;
}
