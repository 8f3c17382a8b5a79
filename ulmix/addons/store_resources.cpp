#include "ulmix/addons/store_resources.h"

#include <span>
#include <spanstream>

namespace ulmix::addons {

Result<std::unique_ptr<std::istream>> StoreResources::OpenResource(const std::string& name) {
  auto data = box_.Open(name);
  if (!data) return ErrorOf(data);
  std::span<const char> bytes(reinterpret_cast<const char*>(data->data()), data->size());
  return std::make_unique<std::ispanstream>(bytes);
}

}  // namespace ulmix::addons
