/*
 * Each CreateImage call opens the resource afresh and decodes it from that stream, so no pixels or
 * stream stay behind between calls.
 */
#include "ulmix/ui/image_source_resource.h"

#include <utility>

#include "ulmix/image_decode.h"
#include "ulmix/ui/resources.h"

namespace ulmix::ui {

ImageSourceResource::ImageSourceResource(ui::Resources& resources, std::string name)
    : Resources(resources), Name(std::move(name)) {}

Result<ulmix::Image> ImageSourceResource::CreateImage() {
  ULMIX_TRY_ASSIGN(auto stream, Resources.OpenResource(Name));
  return ImageDecoder(*stream);
}

}  // namespace ulmix::ui
