/*
 * Opens the game's resources and copies the built-in ones to disk. Both tasks use the box
 * registered under resourceBoxName, and the same name serves as the folder on disk, relative to
 * the working directory. openResources combines that folder with the box and ends the program when
 * there is no box, while copyBoxToDisk returns the error to its caller.
 */
#include "cmd/zolp2021/resource_box.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "ulmix/addons/box.h"
#include "ulmix/addons/store_resources.h"
#include "ulmix/log.h"

namespace app {
namespace {

ulmix::Status systemError(const char* operation, const std::string& path, int error) {
  return ulmix::Fail(std::string(operation) + " " + path + ": " + std::strerror(error));
}

ulmix::Status writeAll(int fd, const std::string& path, std::span<const std::uint8_t> data) {
  // write may take only part of the data, so the loop goes on with the rest: if 4 of 10 bytes are
  // written, the next call gets the remaining 6. A call interrupted by a signal is repeated.
  while (!data.empty()) {
    ssize_t written = ::write(fd, data.data(), data.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return systemError("write", path, errno);
    data = data.subspan(static_cast<std::size_t>(written));
  }
  return {};
}

const ulmix::addons::Box& mustFindBox() {
  auto box = ulmix::addons::FindBox(resourceBoxName);
  if (!box) ulmix::Fatal(box.error().message);
  return **box;
}

}  // namespace

std::unique_ptr<ulmix::ui::Resources> openResources() {
  auto store = ulmix::addons::New(mustFindBox());
  auto folder =
      ulmix::ui::NewPathResources(std::make_unique<ulmix::ui::OSResources>(), resourceBoxName);
  return ulmix::ui::NewFallbackResources(std::move(folder), std::move(store));
}

ulmix::Status copyFile(const std::string& path, std::span<const std::uint8_t> data) {
  std::error_code ignored;
  // A failure here needs no report of its own, because open then fails for the missing folder.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return systemError("open", path, errno);
  ulmix::Status written = writeAll(fd, path, data);
  // The file is closed even after a failed write, but the write's error is the one returned.
  if (::close(fd) != 0 && written) return systemError("close", path, errno);
  return written;
}

ulmix::Status copyBoxToDisk() {
  auto box = ulmix::addons::FindBox(resourceBoxName);
  if (!box) return std::unexpected(box.error());
  for (const ulmix::addons::BoxEntry& entry : (*box)->Walk()) {
    // copyFile makes the parent folders of each file, so folder entries need no work.
    if (entry.IsFolder) continue;
    auto data = (*box)->Open(entry.Path);
    if (!data) return std::unexpected(data.error());
    ulmix::Status copied = copyFile(std::string(resourceBoxName) + "/" + entry.Path, *data);
    if (!copied) return copied;
  }
  return {};
}

}  // namespace app
