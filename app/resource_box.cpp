#include "app/resource_box.h"

#include <string_view>

#include "ulmix/addons/box.h"
#include "ulmix/addons/store_resources.h"
#include "ulmix/files.h"
#include "ulmix/log.h"

namespace app {
namespace {

const ulmix::addons::Box& MustFindBox() {
  auto box = ulmix::addons::FindBox(kResourceBoxName);
  if (!box) ulmix::Fatal(box.error().Message);
  return **box;
}

}  // namespace

std::unique_ptr<ulmix::ui::Resources> OpenResources() {
  auto store = ulmix::addons::New(MustFindBox());
  auto folder =
      ulmix::ui::NewPathResources(std::make_unique<ulmix::ui::OSResources>(), kResourceBoxName);
  return ulmix::ui::NewFallbackResources(std::move(folder), std::move(store));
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
