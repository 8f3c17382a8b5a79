#include "app/resource_box.h"

#include <string_view>

#include "ulmix/addons/box.h"
#include "ulmix/addons/store_resources.h"
#include "ulmix/files.h"

namespace app {
ulmix::Result<std::unique_ptr<ulmix::ui::Resources>> OpenResources() {
  auto box = ulmix::addons::FindBox(kResourceBoxName);
  if (!box) return ulmix::ErrorOf(box);
  auto store = std::make_unique<ulmix::addons::StoreResources>(**box);
  auto folder = std::make_unique<ulmix::ui::PathResources>(
      std::make_unique<ulmix::ui::OSResources>(), kResourceBoxName);
  return std::make_unique<ulmix::ui::FallbackResources>(std::move(folder), std::move(store));
}

ulmix::Status CopyFile(const std::string& path, std::span<const std::uint8_t> data) {
  std::string_view bytes(reinterpret_cast<const char*>(data.data()), data.size());
  return ulmix::WriteFileAtomically(".", path, bytes, true);
}

ulmix::Status CopyBoxToDisk() {
  auto box = ulmix::addons::FindBox(kResourceBoxName);
  if (!box) return ulmix::ErrorOf(box);
  for (const ulmix::addons::BoxEntry& entry : (*box)->Walk()) {
    if (entry.IsFolder) continue;
    auto data = (*box)->Open(entry.Path);
    if (!data) return ulmix::ErrorOf(data);
    ulmix::Status copied = CopyFile(std::string(kResourceBoxName) + "/" + entry.Path, *data);
    if (!copied) return copied;
  }
  return {};
}

}  // namespace app
