#pragma once

#include "ulmix/error.h"
#include "ulmix/image.h"

namespace ulmix::ui {

// Where the pixels of a texture come from (an image in memory, a named resource), apart
// from when the texture is made. A source may be asked again later: a texture that keeps
// its source recreates its image from it when it is scaled.
class ImageSource {
 public:
  virtual ~ImageSource() = default;
  // A new image, or the error of opening or decoding it.
  virtual Result<ulmix::Image> CreateImage() = 0;
};

}  // namespace ulmix::ui
