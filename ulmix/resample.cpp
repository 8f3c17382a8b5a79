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
struct Filter {
  int Stride = 0;
  std::vector<int> First;
  std::vector<int> Count;
  std::vector<std::uint32_t> Weights;
};

// Quantises by rounding the running sum, so the weights add up to exactly kWeightOne and
// none of them turns negative, however many taps there are.
void Quantise(const std::vector<double>& weights, double sum, std::uint32_t* out) {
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
void Trim(Filter& f, int i) {
  std::uint32_t* w = &f.Weights[static_cast<std::size_t>(i) * f.Stride];
  int lead = 0;
  while (lead < f.Count[i] - 1 && w[lead] == 0) ++lead;
  std::copy(w + lead, w + f.Count[i], w);
  f.First[i] += lead;
  f.Count[i] -= lead;
  while (f.Count[i] > 1 && w[f.Count[i] - 1] == 0) --f.Count[i];
}

Filter MakeFilter(int srcLength, int dstLength) {
  const double scale = static_cast<double>(srcLength) / dstLength;
  const double radius = std::max(1.0, scale);
  Filter f;
  f.Stride = static_cast<int>(std::ceil(2 * radius)) + 1;
  f.First.resize(dstLength);
  f.Count.resize(dstLength);
  f.Weights.assign(static_cast<std::size_t>(dstLength) * f.Stride, 0);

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
    f.First[i] = lo;
    f.Count[i] = static_cast<int>(weights.size());
    Quantise(weights, sum, &f.Weights[static_cast<std::size_t>(i) * f.Stride]);
    Trim(f, i);
  }
  return f;
}

// Four channels side by side, so that the compiler keeps a pixel in one vector register.
using Channels32 = std::uint32_t __attribute__((vector_size(16)));
using Channels16 = std::uint16_t __attribute__((vector_size(8)));

// A stretch of samples [first, end). Wholly transparent pixels are zero once premultiplied
// and add nothing to a sum, so each pass works on the stretch between the first and the last
// pixel that shows: the game's frames are mostly transparent around their shape.
struct Run {
  int First = 0, End = 0;

  bool Empty() const { return First >= End; }
};

Run VisiblePixels(const std::uint8_t* row, int width) {
  Run r{0, width};
  while (r.First < r.End && row[r.First * 4 + 3] == 0) ++r.First;
  while (r.End > r.First && row[(r.End - 1) * 4 + 3] == 0) --r.End;
  return r;
}

// The taps k of output i that fall on `visible`, as [first, end).
Run TapsWithin(const Filter& f, int i, Run visible) {
  return Run{std::max(0, visible.First - f.First[i]),
             std::min(f.Count[i], visible.End - f.First[i])};
}

// Colour times alpha and alpha times 255: all four channels on the same 0..65025 scale,
// exact, so that the final division gives back a uniform colour unchanged.
void Premultiply(const std::uint8_t* src, Run pixels, Channels32* out) {
  for (int x = pixels.First; x < pixels.End; ++x) {
    const std::uint8_t* p = src + static_cast<std::ptrdiff_t>(x) * 4;
    const std::uint32_t alpha = p[3];
    out[x] = Channels32{p[0] * alpha, p[1] * alpha, p[2] * alpha, 255 * alpha};
  }
}

void Unpremultiply(const Channels32* acc, int width, std::uint8_t* out) {
  constexpr float kAlphaScale = 1.0f / (255.0f * kWeightOne);
  for (int x = 0; x < width; ++x, out += 4) {
    const Channels32& sum = acc[x];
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
struct ScaledRows {
  int Width = 0;
  std::vector<Channels16> Pixels;
  std::vector<Run> Visible;

  const Channels16* Row(int y) const { return Pixels.data() + static_cast<std::size_t>(y) * Width; }
};

// One output of the row filter, rounded to 16 bits.
Channels16 FilterRow(const Channels32* line, const std::uint32_t* weights, Run taps) {
  Channels32 sum = {};
  for (int k = taps.First; k < taps.End; ++k) sum += weights[k] * line[k];
  return __builtin_convertvector((sum + kWeightHalf) >> kWeightBits, Channels16);
}

ScaledRows ScaleRows(const Image& src, const Filter& fx, int dstWidth) {
  ScaledRows rows{dstWidth,
                  std::vector<Channels16>(static_cast<std::size_t>(dstWidth) * src.Height),
                  std::vector<Run>(src.Height)};
  std::vector<Channels32> line(src.Width);
  for (int y = 0; y < src.Height; ++y) {
    const Run pixels = VisiblePixels(src.At(0, y), src.Width);
    if (pixels.Empty()) continue;
    Premultiply(src.At(0, y), pixels, line.data());
    Channels16* out = rows.Pixels.data() + static_cast<std::size_t>(y) * dstWidth;
    Run& visible = rows.Visible[y];
    visible = Run{dstWidth, 0};
    for (int x = 0; x < dstWidth; ++x) {
      const Run taps = TapsWithin(fx, x, pixels);
      if (taps.Empty()) continue;
      out[x] = FilterRow(line.data() + fx.First[x],
                         &fx.Weights[static_cast<std::size_t>(x) * fx.Stride], taps);
      visible.First = std::min(visible.First, x);
      visible.End = x + 1;
    }
  }
  return rows;
}

// Filters the rows down the columns to the new height and turns them back into straight
// alpha.
Image ScaleColumns(const ScaledRows& rows, const Filter& fy, int dstHeight) {
  const int width = rows.Width;
  Image out(width, dstHeight);
  std::vector<Channels32> sums(width);
  for (int y = 0; y < dstHeight; ++y) {
    std::fill(sums.begin(), sums.end(), Channels32{});
    const std::uint32_t* w = &fy.Weights[static_cast<std::size_t>(y) * fy.Stride];
    for (int k = 0; k < fy.Count[y]; ++k) {
      const int source = fy.First[y] + k;
      const Channels16* row = rows.Row(source);
      const Run visible = rows.Visible[source];
      for (int x = visible.First; x < visible.End; ++x)
        sums[x] += w[k] * __builtin_convertvector(row[x], Channels32);
    }
    Unpremultiply(sums.data(), width, out.At(0, y));
  }
  return out;
}

}  // namespace

Image Resample(const Image& src, int w, int h) {
  if (w <= 0 || h <= 0 || !HoldsPixels(src)) return {};
  const Filter fx = MakeFilter(src.Width, w);
  const Filter fy = MakeFilter(src.Height, h);
  return ScaleColumns(ScaleRows(src, fx, w), fy, h);
}

}  // namespace ulmix
