#pragma once

#include <istream>
#include <memory>
#include <string>

#include "ulmix/addons/box.h"
#include "ulmix/ui/resources.h"

namespace ulmix::addons {

// The resources of a box built into the program. It opens files but has no paths on
// disk for them, so a back end that needs paths copies what it opens.
class StoreResources final : public ui::Resources {
 public:
  // The box must outlive the provider (registered boxes live forever).
  explicit StoreResources(const Box& box) : box_(box) {}

  // Streams the box's file at the slash-separated path straight from the program's memory.
  Result<std::unique_ptr<std::istream>> OpenResource(const std::string& name) override;

 private:
  const Box& box_;
};

}  // namespace ulmix::addons
