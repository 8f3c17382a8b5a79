#pragma once

#include <utility>

#include "ulmix/error.h"
#include "ulmix/image.h"
#include "ulmix/ui/image_source.h"

namespace ulmix::ui {

// An image held in memory, usable both as that image and as the source of a texture;
// every CreateImage gives a copy of it and never fails.
class ImageSourceImage final : public ulmix::Image, public ImageSource {
 public:
  explicit ImageSourceImage(ulmix::Image image) : ulmix::Image(std::move(image)) {}

  Result<ulmix::Image> CreateImage() override { return static_cast<const ulmix::Image&>(*this); }
};

}  // namespace ulmix::ui
