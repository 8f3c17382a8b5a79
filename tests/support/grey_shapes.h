// Pictures seen as an eye without colours sees them: their greys made alike in brightness
// and contrast, so that what tells them apart is their shape alone.
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

#include "ulmix/color.h"

namespace hexaloo_testing {

// The grey of a colour: the luma of Rec. 601.
inline double Grey(ulmix::Color c) {
  return 0.299 * c.R + 0.587 * c.G + 0.114 * c.B;
}

// The greys moved to mean 0 and spread 1: what is left is the picture's shape, whatever its
// brightness. A picture of one grey stays all 0.
inline std::vector<double> Shape(std::vector<double> greys) {
  if (greys.empty()) return greys;
  double mean = 0, spread = 0;
  for (double g : greys) mean += g;
  mean /= static_cast<double>(greys.size());
  for (double g : greys) spread += (g - mean) * (g - mean);
  spread = std::sqrt(spread / static_cast<double>(greys.size()));
  for (double& g : greys) g = spread > 0 ? (g - mean) / spread : 0;
  return greys;
}

// How alike two shapes of the same size are: 1 for the same, about 0 for unrelated ones.
inline double Alike(const std::vector<double>& a, const std::vector<double>& b) {
  double sum = 0;
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) sum += a[i] * b[i];
  return a.empty() ? 0 : sum / static_cast<double>(a.size());
}

}  // namespace hexaloo_testing
