#pragma once

#include <string>

#include "ulmix/error.h"
#include "ulmix/image.h"
#include "ulmix/ui/image_source.h"

namespace ulmix::ui {

class Resources;

// An image read from a named resource each time it is asked for: the resource is opened
// through the provider, decoded by its signature (PNG, JPEG or GIF) and closed again. The
// provider is not owned and must outlive the source.
class ImageSourceResource final : public ImageSource {
 public:
  ImageSourceResource(ui::Resources& resources, std::string name);

  // The decoded image, or the first error of opening or decoding the resource.
  Result<ulmix::Image> CreateImage() override;

  ui::Resources& Resources;
  std::string Name;
};

}  // namespace ulmix::ui
