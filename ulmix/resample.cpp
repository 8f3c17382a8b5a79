#include "ulmix/resample.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "ulmix/image_pixels.h"

namespace ulmix {
namespace {

// Weights are fixed point with 14 fractional bits: wide kernels (strong reductions) keep
// their shape, and a premultiplied channel (at most 255 * 255) times the weight sum still
// fits 32 bits.
constexpr int kWeightBits = 14;
constexpr std::uint32_t kWeightOne = 1u << kWeightBits;
constexpr std::uint32_t kWeightHalf = kWeightOne / 2;

// The taps of a one-dimensional filter: output i reads count[i] source samples starting at
// first[i], with the weights at weights[i * stride], which sum to exactly kWeightOne.
struct filter {
  int stride = 0;
  std::vector<int> first;
  std::vector<int> count;
  std::vector<std::uint32_t> weights;
};

// Quantises by rounding the running sum, so the weights add up to exactly kWeightOne and
// none of them turns negative, however many taps there are.
void quantise(const std::vector<double>& weights, double sum, std::uint32_t* out) {
  double running = 0;
  std::uint32_t previous = 0;
  for (std::size_t k = 0; k < weights.size(); ++k) {
    running += weights[k];
    auto reached = static_cast<std::uint32_t>(std::lround(running / sum * kWeightOne));
    if (k + 1 == weights.size()) reached = kWeightOne;
    out[k] = reached - previous;
    previous = reached;
  }
}

// Drops zero weights at both ends of one output's taps.
void trim(filter& f, int i) {
  std::uint32_t* w = &f.weights[static_cast<std::size_t>(i) * f.stride];
  int lead = 0;
  while (lead < f.count[i] - 1 && w[lead] == 0) ++lead;
  std::copy(w + lead, w + f.count[i], w);
  f.first[i] += lead;
  f.count[i] -= lead;
  while (f.count[i] > 1 && w[f.count[i] - 1] == 0) --f.count[i];
}

filter makeFilter(int srcLength, int dstLength) {
  const double scale = static_cast<double>(srcLength) / dstLength;
  const double radius = std::max(1.0, scale);
  filter f;
  f.stride = static_cast<int>(std::ceil(2 * radius)) + 1;
  f.first.resize(dstLength);
  f.count.resize(dstLength);
  f.weights.assign(static_cast<std::size_t>(dstLength) * f.stride, 0);

  std::vector<double> weights;
  for (int i = 0; i < dstLength; ++i) {
    const double centre = (i + 0.5) * scale - 0.5;
    // Only samples strictly inside the kernel have a weight above zero.
    const int lo = std::max(0, static_cast<int>(std::floor(centre - radius)) + 1);
    const int hi = std::min(srcLength - 1, static_cast<int>(std::ceil(centre + radius)) - 1);
    weights.clear();
    double sum = 0;
    for (int j = lo; j <= hi; ++j) {
      weights.push_back(std::max(0.0, 1.0 - std::abs(j - centre) / radius));
      sum += weights.back();
    }
    f.first[i] = lo;
    f.count[i] = static_cast<int>(weights.size());
    quantise(weights, sum, &f.weights[static_cast<std::size_t>(i) * f.stride]);
    trim(f, i);
  }
  return f;
}

// Four channels side by side, so that the compiler keeps a pixel in one vector register.
using channels32 = std::uint32_t __attribute__((vector_size(16)));
using channels16 = std::uint16_t __attribute__((vector_size(8)));

// Colour times alpha and alpha times 255: all four channels on the same 0..65025 scale,
// exact, so that the final division gives back a uniform colour unchanged.
void premultiply(const std::uint8_t* src, int width, channels32* out) {
  for (int x = 0; x < width; ++x, src += 4) {
    const std::uint32_t alpha = src[3];
    out[x] = channels32{src[0] * alpha, src[1] * alpha, src[2] * alpha, 255 * alpha};
  }
}

void unpremultiply(const channels32* acc, int width, std::uint8_t* out) {
  constexpr float alphaScale = 1.0f / (255.0f * kWeightOne);
  for (int x = 0; x < width; ++x, out += 4) {
    const std::uint32_t alpha = acc[x][3];
    if (alpha == 0) {
      out[0] = out[1] = out[2] = out[3] = 0;
      continue;
    }
    const float toColor = 255.0f / static_cast<float>(alpha);
    for (int c = 0; c < 3; ++c) {
      const float value = static_cast<float>(acc[x][c]) * toColor + 0.5f;
      out[c] = static_cast<std::uint8_t>(std::min(value, 255.0f));
    }
    out[3] = static_cast<std::uint8_t>(static_cast<float>(alpha) * alphaScale + 0.5f);
  }
}

// Filters every source row to the new width, premultiplied, rounded back to the 0..65025
// scale.
std::vector<channels16> scaleRows(const Image& src, const filter& fx, int dstWidth) {
  std::vector<channels16> rows(static_cast<std::size_t>(dstWidth) * src.Height);
  std::vector<channels32> line(src.Width);
  for (int y = 0; y < src.Height; ++y) {
    premultiply(src.At(0, y), src.Width, line.data());
    channels16* out = rows.data() + static_cast<std::size_t>(y) * dstWidth;
    for (int x = 0; x < dstWidth; ++x) {
      const std::uint32_t* w = &fx.weights[static_cast<std::size_t>(x) * fx.stride];
      const channels32* p = line.data() + fx.first[x];
      channels32 sum = {};
      for (int k = 0; k < fx.count[x]; ++k) sum += w[k] * p[k];
      out[x] = __builtin_convertvector((sum + kWeightHalf) >> kWeightBits, channels16);
    }
  }
  return rows;
}

// Filters the rows down the columns to the new height and turns them back into straight
// alpha.
Image scaleColumns(const std::vector<channels16>& rows, int width, const filter& fy,
                   int dstHeight) {
  Image out(width, dstHeight);
  std::vector<channels32> sums(width);
  for (int y = 0; y < dstHeight; ++y) {
    std::fill(sums.begin(), sums.end(), channels32{});
    const std::uint32_t* w = &fy.weights[static_cast<std::size_t>(y) * fy.stride];
    for (int k = 0; k < fy.count[y]; ++k) {
      const channels16* row = rows.data() + static_cast<std::size_t>(fy.first[y] + k) * width;
      const std::uint32_t weight = w[k];
      for (int x = 0; x < width; ++x)
        sums[x] += weight * __builtin_convertvector(row[x], channels32);
    }
    unpremultiply(sums.data(), width, out.At(0, y));
  }
  return out;
}

}  // namespace

Image Resample(const Image& src, int w, int h) {
  if (w <= 0 || h <= 0 || !HoldsPixels(src)) return Image();
  const filter fx = makeFilter(src.Width, w);
  const filter fy = makeFilter(src.Height, h);
  return scaleColumns(scaleRows(src, fx, w), w, fy, h);
}

}  // namespace ulmix
