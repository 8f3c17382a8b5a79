#include "app/resource_box.h"

#include <string_view>

#include "ulmix/addons/box.h"
#include "ulmix/addons/store_resources.h"
#include "ulmix/files.h"
#include "ulmix/log.h"

namespace app {
namespace {

const ulmix::addons::Box& mustFindBox() {
  auto box = ulmix::addons::FindBox(kResourceBoxName);
  if (!box) ulmix::Fatal(box.error().message);
  return **box;
}

}  // namespace

std::unique_ptr<ulmix::ui::Resources> openResources() {
  auto store = ulmix::addons::New(mustFindBox());
  auto folder =
      ulmix::ui::NewPathResources(std::make_unique<ulmix::ui::OSResources>(), kResourceBoxName);
  return ulmix::ui::NewFallbackResources(std::move(folder), std::move(store));
}

ulmix::Status copyFile(const std::string& path, std::span<const std::uint8_t> data) {
  std::string_view bytes(reinterpret_cast<const char*>(data.data()), data.size());
  return ulmix::WriteFileAtomically(".", path, bytes, true);
}

ulmix::Status copyBoxToDisk() {
  auto box = ulmix::addons::FindBox(kResourceBoxName);
  if (!box) return ulmix::ErrorOf(box);
  for (const ulmix::addons::BoxEntry& entry : (*box)->Walk()) {
    if (entry.IsFolder) continue;
    auto data = (*box)->Open(entry.Path);
    if (!data) return ulmix::ErrorOf(data);
    ulmix::Status copied = copyFile(std::string(kResourceBoxName) + "/" + entry.Path, *data);
    if (!copied) return copied;
  }
  return {};
}

}  // namespace app
