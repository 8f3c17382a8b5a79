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

// A stretch of samples [first, end). Wholly transparent pixels are zero once premultiplied
// and add nothing to a sum, so each pass works on the stretch between the first and the last
// pixel that shows: the game's frames are mostly transparent around their shape.
struct run {
  int first = 0, end = 0;

  bool Empty() const { return first >= end; }
};

run visiblePixels(const std::uint8_t* row, int width) {
  run r{0, width};
  while (r.first < r.end && row[r.first * 4 + 3] == 0) ++r.first;
  while (r.end > r.first && row[(r.end - 1) * 4 + 3] == 0) --r.end;
  return r;
}

// The taps k of output i that fall on `visible`, as [first, end).
run tapsWithin(const filter& f, int i, run visible) {
  return run{std::max(0, visible.first - f.first[i]),
             std::min(f.count[i], visible.end - f.first[i])};
}

// Colour times alpha and alpha times 255: all four channels on the same 0..65025 scale,
// exact, so that the final division gives back a uniform colour unchanged.
void premultiply(const std::uint8_t* src, run pixels, channels32* out) {
  for (int x = pixels.first; x < pixels.end; ++x) {
    const std::uint8_t* p = src + static_cast<std::ptrdiff_t>(x) * 4;
    const std::uint32_t alpha = p[3];
    out[x] = channels32{p[0] * alpha, p[1] * alpha, p[2] * alpha, 255 * alpha};
  }
}

void unpremultiply(const channels32* acc, int width, std::uint8_t* out) {
  constexpr float kAlphaScale = 1.0f / (255.0f * kWeightOne);
  for (int x = 0; x < width; ++x, out += 4) {
    const channels32& sum = acc[x];
    const std::uint32_t alpha = sum[3];
    if (alpha == 0) {
      out[0] = out[1] = out[2] = out[3] = 0;
      continue;
    }
    const float toColor = 255.0f / static_cast<float>(alpha);
    for (int c = 0; c < 3; ++c) {
      const float value = static_cast<float>(sum[c]) * toColor + 0.5f;
      out[c] = static_cast<std::uint8_t>(std::min(value, 255.0f));
    }
    // Never negative, so adding a half rounds; lround could round otherwise at a float's last
    // bit, and the channels must stay as they are.
    // NOLINTNEXTLINE(bugprone-incorrect-roundings)
    out[3] = static_cast<std::uint8_t>(static_cast<float>(alpha) * kAlphaScale + 0.5f);
  }
}

// Source rows filtered to the new width, premultiplied, rounded back to the 0..65025 scale;
// outside its stretch `visible` a row is zero.
struct scaledRows {
  int width = 0;
  std::vector<channels16> pixels;
  std::vector<run> visible;

  const channels16* Row(int y) const { return pixels.data() + static_cast<std::size_t>(y) * width; }
};

// One output of the row filter, rounded to 16 bits.
channels16 filterRow(const channels32* line, const std::uint32_t* weights, run taps) {
  channels32 sum = {};
  for (int k = taps.first; k < taps.end; ++k) sum += weights[k] * line[k];
  return __builtin_convertvector((sum + kWeightHalf) >> kWeightBits, channels16);
}

scaledRows scaleRows(const Image& src, const filter& fx, int dstWidth) {
  scaledRows rows{dstWidth,
                  std::vector<channels16>(static_cast<std::size_t>(dstWidth) * src.Height),
                  std::vector<run>(src.Height)};
  std::vector<channels32> line(src.Width);
  for (int y = 0; y < src.Height; ++y) {
    const run pixels = visiblePixels(src.At(0, y), src.Width);
    if (pixels.Empty()) continue;
    premultiply(src.At(0, y), pixels, line.data());
    channels16* out = rows.pixels.data() + static_cast<std::size_t>(y) * dstWidth;
    run& visible = rows.visible[y];
    visible = run{dstWidth, 0};
    for (int x = 0; x < dstWidth; ++x) {
      const run taps = tapsWithin(fx, x, pixels);
      if (taps.Empty()) continue;
      out[x] = filterRow(line.data() + fx.first[x],
                         &fx.weights[static_cast<std::size_t>(x) * fx.stride], taps);
      visible.first = std::min(visible.first, x);
      visible.end = x + 1;
    }
  }
  return rows;
}

// Filters the rows down the columns to the new height and turns them back into straight
// alpha.
Image scaleColumns(const scaledRows& rows, const filter& fy, int dstHeight) {
  const int width = rows.width;
  Image out(width, dstHeight);
  std::vector<channels32> sums(width);
  for (int y = 0; y < dstHeight; ++y) {
    std::fill(sums.begin(), sums.end(), channels32{});
    const std::uint32_t* w = &fy.weights[static_cast<std::size_t>(y) * fy.stride];
    for (int k = 0; k < fy.count[y]; ++k) {
      const int source = fy.first[y] + k;
      const channels16* row = rows.Row(source);
      const run visible = rows.visible[source];
      for (int x = visible.first; x < visible.end; ++x)
        sums[x] += w[k] * __builtin_convertvector(row[x], channels32);
    }
    unpremultiply(sums.data(), width, out.At(0, y));
  }
  return out;
}

}  // namespace

Image Resample(const Image& src, int w, int h) {
  if (w <= 0 || h <= 0 || !HoldsPixels(src)) return {};
  const filter fx = makeFilter(src.Width, w);
  const filter fy = makeFilter(src.Height, h);
  return scaleColumns(scaleRows(src, fx, w), fy, h);
}

}  // namespace ulmix
