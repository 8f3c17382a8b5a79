#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "ulmix/files.h"
#include "ulmix/unique_fd.h"

namespace ulmix {
namespace {
namespace fs = std::filesystem;

using Content = std::function<Result<std::string>()>;

// How many links in a row a settings link may lead through, as the kernel allows.
constexpr int kMaxLinkHops = 40;

std::vector<std::string> PartsOf(const std::string& name) {
  std::vector<std::string> parts;
  for (const fs::path& part : fs::path(name).lexically_normal()) {
    if (!part.empty() && part != ".") parts.push_back(part.string());
  }
  return parts;
}

// Why the folder `part` below `parent` cannot be entered: a link says so, else the reason.
std::unexpected<Error> CannotEnter(int parent, const std::string& part, const std::string& shown,
                                   int error) {
  struct stat status {};
  if (::fstatat(parent, part.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
      S_ISLNK(status.st_mode)) {
    return Fail("write " + shown + ": a link; the game does not write through links");
  }
  return FailWithErrno("open folder", shown, error);
}

// Opens the folder `part` below `parent` without following a link, making it first when
// it is missing and createFolders is set.
Result<UniqueFd> EnterFolder(int parent, const std::string& part, const std::string& shown,
                             bool createFolders) {
  constexpr int kFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
  UniqueFd folder(::openat(parent, part.c_str(), kFlags));
  if (!folder.Valid() && errno == ENOENT && createFolders) {
    if (::mkdirat(parent, part.c_str(), 0777) != 0 && errno != EEXIST) {
      return FailWithErrno("mkdir", shown);
    }
    folder = UniqueFd(::openat(parent, part.c_str(), kFlags));
  }
  if (!folder.Valid()) return CannotEnter(parent, part, shown, errno);
  return folder;
}

Status WriteAll(int fd, std::string_view data, const std::string& shown) {
  while (!data.empty()) {
    ssize_t written = ::write(fd, data.data(), data.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return FailWithErrno("write", shown);
    if (written == 0) return FailWithErrno("write", shown, ENOSPC);
    data.remove_prefix(static_cast<std::size_t>(written));
  }
  return {};
}

// Creates a new temporary file `temporary` in the folder. A file of that name is left by
// an earlier process of the same id that was killed while storing: it is nobody's now.
Result<UniqueFd> CreateTemporary(int folder, const std::string& temporary,
                                 const std::string& shown) {
  constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  UniqueFd file(::openat(folder, temporary.c_str(), kFlags, 0666));
  if (!file.Valid() && errno == EEXIST && ::unlinkat(folder, temporary.c_str(), 0) == 0) {
    file = UniqueFd(::openat(folder, temporary.c_str(), kFlags, 0666));
  }
  if (!file.Valid()) return FailWithErrno("create", shown);
  return file;
}

// Fills the temporary file with what `content` gives and puts it in place of `file`; the
// caller removes the temporary file when this fails.
Status Replace(int folder, const std::string& temporary, const std::string& file,
               const Content& content, const std::string& shown) {
  const std::string shownTemporary = shown + "." + std::to_string(::getpid()) + ".tmp";
  Result<UniqueFd> out = CreateTemporary(folder, temporary, shownTemporary);
  if (!out) return ErrorOf(out);
  Result<std::string> data = content();
  if (!data) return ErrorOf(data);
  if (Status written = WriteAll(out->Get(), *data, shownTemporary); !written) return written;
  if (::fsync(out->Get()) != 0) return FailWithErrno("fsync", shownTemporary);
  if (!out->Close()) return FailWithErrno("close", shownTemporary);
  if (::renameat(folder, temporary.c_str(), folder, file.c_str()) != 0) {
    return FailWithErrno("rename " + shownTemporary + " to", shown);
  }
  return {};
}

// Where a link leads: its target, read relative to the link's folder, through further
// links until a name that is not one (which need not exist yet).
Result<std::string> FinalTarget(std::string path) {
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    std::error_code ec;
    fs::file_status status = fs::symlink_status(path, ec);
    if (ec || !fs::is_symlink(status)) return path;
    fs::path target = fs::read_symlink(path, ec);
    if (ec) return Fail("read link " + path + ": " + ec.message());
    path = (fs::path(path).parent_path() / target).lexically_normal().string();
  }
  return FailWithErrno("follow", path, ELOOP);
}

// WriteFileAtomically with the content made only once the place to write it is found.
Status WriteAtomically(const std::string& folder, const std::string& name, const Content& content,
                       bool createFolders) {
  if (Status checked = CheckRelativeName(name); !checked) return checked;
  const std::string base = folder.empty() ? "." : folder;
  std::vector<std::string> parts = PartsOf(name);
  const std::string file = parts.back();
  parts.pop_back();

  UniqueFd current(::open(base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!current.Valid()) return FailWithErrno("open folder", base);
  std::string shown = folder.empty() ? std::string() : folder;
  for (const std::string& part : parts) {
    shown = JoinPath(shown, part);
    Result<UniqueFd> next = EnterFolder(current.Get(), part, shown, createFolders);
    if (!next) return ErrorOf(next);
    current = std::move(*next);
  }
  shown = JoinPath(shown, file);

  const std::string temporary = file + "." + std::to_string(::getpid()) + ".tmp";
  if (Status replaced = Replace(current.Get(), temporary, file, content, shown); !replaced) {
    ::unlinkat(current.Get(), temporary.c_str(), 0);
    return replaced;
  }
  // The new name in the folder must reach the disk too. Some file systems cannot flush a
  // folder (EINVAL); the file itself is flushed already.
  if (::fsync(current.Get()) != 0 && errno != EINVAL) return FailWithErrno("fsync", base);
  return {};
}

}  // namespace

Status WriteFileAtomically(const std::string& folder, const std::string& name,
                           std::string_view data, bool createFolders) {
  return WriteAtomically(
      folder, name, [data]() -> Result<std::string> { return std::string(data); }, createFolders);
}

Status EncodeFile(const std::string& path, const std::function<Status(std::ostream&)>& write) {
  auto content = [&write]() -> Result<std::string> {
    std::ostringstream out;
    if (Status written = write(out); !written) return ErrorOf(written);
    return std::move(out).str();
  };
  const fs::path place(path);
  if (place.is_absolute()) {
    return WriteAtomically(place.parent_path().string(), place.filename().string(), content, false);
  }
  return WriteAtomically(".", path, content, false);
}

Status WriteFileKeepingLink(const std::string& path, std::string_view data) {
  Result<std::string> target = FinalTarget(path);
  if (!target) return ErrorOf(target);
  const fs::path place(*target);
  return WriteFileAtomically(place.parent_path().string(), place.filename().string(), data);
}

}  // namespace ulmix
