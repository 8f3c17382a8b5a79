/*
 * Scales an oversized picture down in proportion with Resample and passes a small one through
 * untouched.
 */
#include "ulmix/sdlui/icon.h"

#include <algorithm>

#include "ulmix/resample.h"

namespace ulmix::sdlui {

Image FitIcon(Image image) {
  const int longer = std::max(image.Width, image.Height);
  if (longer <= kMaxIconSide) return image;
  // Multiplying before dividing keeps the fraction: 100 beside 257 gives 25600 / 257 = 99. A side
  // that would come out as 0 becomes 1.
  const auto shrink = [longer](int side) { return std::max(1, side * kMaxIconSide / longer); };
  return Resample(image, shrink(image.Width), shrink(image.Height));
}

}  // namespace ulmix::sdlui
