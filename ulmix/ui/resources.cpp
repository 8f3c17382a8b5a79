#include "ulmix/ui/resources.h"

#include <filesystem>
#include <sstream>
#include <system_error>
#include <utility>

namespace ulmix::ui {
namespace fs = std::filesystem;
namespace {

// The file is read whole when it is opened, so that every read error is reported here,
// naming it, and a stream handed on never fails halfway.
Result<std::unique_ptr<std::istream>> OpenFile(const std::string& path) {
  ULMIX_TRY_ASSIGN(std::string content, ReadFile(path, kMaxResourceBytes));
  return std::make_unique<std::istringstream>(std::move(content));
}

}  // namespace

FallbackResources::FallbackResources(std::unique_ptr<Resources> first,
                                     std::unique_ptr<Resources> fallback)
    : fallback_(std::move(fallback)), resources_(std::move(first)) {}

Result<std::unique_ptr<std::istream>> FallbackResources::OpenResource(const std::string& name) {
  // A name refused by the first provider is not looked for in the second either.
  ULMIX_TRY(CheckRelativeName(name));
  auto stream = resources_->OpenResource(name);
  if (stream) return stream;
  return fallback_->OpenResource(name);
}

Result<std::unique_ptr<std::istream>> OSResources::OpenResource(const std::string& name) {
  return OpenFile(name);
}

Result<std::string> OSResources::FetchResource(const std::string& name) {
  // Whoever opens the path (a font loader) would wait for ever on a FIFO.
  std::error_code ec;
  // Symbolic links are followed, so a link to a regular file is accepted.
  fs::file_status status = fs::status(name, ec);
  if (ec) return Fail("stat " + name + ": " + ec.message());
  if (!fs::is_regular_file(status)) return Fail("open " + name + ": not a regular file");
  return name;
}

PathResources::PathResources(std::unique_ptr<Resources> source, std::string prefix)
    : Source(std::move(source)), Prefix(std::move(prefix)) {}

Result<std::unique_ptr<std::istream>> PathResources::OpenResource(const std::string& name) {
  ULMIX_TRY(CheckRelativeName(name));
  return Source->OpenResource(JoinPath(Prefix, name));
}

CopyResources::CopyResources(std::unique_ptr<Resources> source, LockedTempDir copy, Opens opens)
    : Source(std::move(source)), copy_(std::move(copy)), opens_(opens) {}

Result<std::unique_ptr<std::istream>> CopyResources::OpenResource(const std::string& name) {
  if (opens_ == Opens::FromSource) return Source->OpenResource(name);
  ULMIX_TRY_ASSIGN(std::string path, FetchResource(name));
  return OpenFile(path);
}

Result<std::string> CopyResources::FetchResource(const std::string& name) {
  ULMIX_TRY(CheckRelativeName(name));
  // Once removed, the folder's path may be anybody's.
  if (!copy_.Folder().Owned()) return Fail("fetch " + name + ": the copies are removed");
  std::string target = copy_.Folder().FilePath(name);
  if (FileExists(target)) return target;
  ULMIX_TRY_ASSIGN(auto stream, Source->OpenResource(name));
  ULMIX_TRY(copy_.Folder().Write(name, *stream));
  return target;
}

Result<std::unique_ptr<CopyResources>> CopyResources::Create(const std::string& prefix,
                                                             std::unique_ptr<Resources> source,
                                                             Opens opens) {
  ULMIX_TRY_ASSIGN(LockedTempDir copy, LockedTempDir::Create(prefix));
  return std::make_unique<CopyResources>(std::move(source), std::move(copy), opens);
}

}  // namespace ulmix::ui
