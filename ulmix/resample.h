#pragma once

#include "ulmix/image.h"

namespace ulmix {

// Resamples the image to w x h pixels with a separable triangle (bilinear) filter, sampling
// at pixel centres. When shrinking, the kernel widens by the reduction factor so that every
// output pixel averages all the source pixels it covers. The filter runs on premultiplied
// colour: a uniform area keeps exactly its own colour, and transparent pixels lend no colour
// to their neighbours (no dark fringes along transparent edges).
// Gives an empty image when w or h is not positive or the source holds no pixels.
Image Resample(const Image& src, int w, int h);

}  // namespace ulmix
