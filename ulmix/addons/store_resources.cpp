/*
 * Streams a box's file by viewing its bytes in place, without a copy, and hands a failed lookup on
 * unchanged.
 */
#include "ulmix/addons/store_resources.h"

#include <span>
#include <spanstream>

namespace ulmix::addons {

Result<std::unique_ptr<std::istream>> StoreResources::OpenResource(const std::string& name) {
  ULMIX_TRY_ASSIGN(auto data, box_.Open(name));
  std::span<const char> bytes(reinterpret_cast<const char*>(data.data()), data.size());
  return std::make_unique<std::ispanstream>(bytes);
}

}  // namespace ulmix::addons
