#include "app/resource_box.h"

#include <filesystem>
#include <istream>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "ulmix/addons/box.h"
#include "ulmix/addons/store_resources.h"
#include "ulmix/files.h"
#include "ulmix/log.h"
#include "ulmix/native.h"

namespace app {
namespace {

// The files in resources/, telling once of each one that is there but cannot be read (a
// FIFO, a folder, a file whose reads fail) that the built-in copy stands in for it. A file
// that is not there says nothing: most are not.
class ReplacedFiles final : public ulmix::ui::Resources {
 public:
  ReplacedFiles()
      : folder_(std::make_unique<ulmix::ui::PathResources>(
            std::make_unique<ulmix::ui::OSResources>(), kResourceBoxName)) {}

  ulmix::Result<std::unique_ptr<std::istream>> OpenResource(const std::string& name) override {
    auto opened = folder_->OpenResource(name);
    if (opened) return opened;
    std::error_code ec;
    const bool there = std::filesystem::exists(
        std::filesystem::symlink_status(ulmix::JoinPath(kResourceBoxName, name), ec));
    if (there && told_.insert(name).second) {
      ulmix::Log(opened.error().Message + "; the built-in copy is used");
    }
    return opened;
  }

 private:
  std::unique_ptr<ulmix::ui::Resources> folder_;
  std::set<std::string> told_;
};

// The files by name, and the built-in ones alone under kBuiltInFolder.
class GameResources final : public ulmix::ui::Resources {
 public:
  GameResources(std::unique_ptr<Resources> files, std::unique_ptr<Resources> builtIn)
      : builtIn_(std::move(builtIn)), files_(std::move(files)) {}

  ulmix::Result<std::unique_ptr<std::istream>> OpenResource(const std::string& name) override {
    if (name.starts_with(kBuiltInFolder)) {
      return builtIn_->OpenResource(name.substr(kBuiltInFolder.size()));
    }
    return files_->OpenResource(name);
  }

 private:
  std::unique_ptr<Resources> builtIn_;
  std::unique_ptr<Resources> files_;
};

}  // namespace

ulmix::Result<std::unique_ptr<ulmix::ui::Resources>> OpenResources() {
  ULMIX_TRY_ASSIGN(auto box, ulmix::addons::FindBox(kResourceBoxName));
  auto files = std::make_unique<ulmix::ui::FallbackResources>(
      std::make_unique<ReplacedFiles>(), std::make_unique<ulmix::addons::StoreResources>(*box));
  return std::make_unique<GameResources>(std::move(files),
                                         std::make_unique<ulmix::addons::StoreResources>(*box));
}

ulmix::Status CopyFile(const std::string& path, std::span<const std::uint8_t> data) {
  std::string_view bytes(reinterpret_cast<const char*>(data.data()), data.size());
  return ulmix::WriteFileAtomically(".", path, bytes, ulmix::MissingFolders::Made);
}

ulmix::Status CopyBoxToDisk() {
  ULMIX_TRY_ASSIGN(auto box, ulmix::addons::FindBox(kResourceBoxName));
  // Ended by a quit signal, the extraction leaves no half-written copy.
  ulmix::native::RemoveTemporaryFileOnQuitSignals();
  for (const ulmix::addons::BoxEntry& entry : box->Walk()) {
    if (entry.IsFolder) continue;
    ULMIX_TRY_ASSIGN(auto data, box->Open(entry.Path));
    const std::string path = std::string(kResourceBoxName) + "/" + entry.Path;
    ULMIX_TRY(CopyFile(path, data));
    // Once the folder is known to be no link: the copies that extractions killed before
    // (by SIGKILL, or before they removed their own) left beside it.
    const std::filesystem::path place = ulmix::PathOf(path);
    ulmix::RemoveStaleTemporaries(ulmix::TextOf(place.parent_path()),
                                  ulmix::TextOf(place.filename()));
  }
  return {};
}

}  // namespace app
