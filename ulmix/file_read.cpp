#include <fcntl.h>
#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <string>

#include "ulmix/files.h"
#include "ulmix/unique_fd.h"

namespace ulmix {
namespace {

const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a plain file";
}

std::unexpected<Error> TooLarge(const std::string& what, std::size_t maxBytes) {
  return Fail(what + ": larger than " + std::to_string(maxBytes) + " bytes");
}

}  // namespace

Result<std::string> ReadFile(const std::string& path, std::size_t maxBytes) {
  // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer for ever.
  UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (!fd.Valid()) return FailWithErrno("open", path);
  struct stat status {};
  if (::fstat(fd.Get(), &status) != 0) return FailWithErrno("stat", path);
  if (!S_ISREG(status.st_mode)) {
    return Fail("open " + path + ": " + KindOf(status.st_mode) + ", not a regular file");
  }
  if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) return TooLarge(path, maxBytes);

  std::string content;
  std::array<char, std::size_t{64} * 1024> chunk;
  // The size is only a hint: a file may grow while it is read, and files such as those
  // under /proc report none.
  for (;;) {
    ssize_t got = ::read(fd.Get(), chunk.data(), chunk.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return FailWithErrno("read", path);
    if (got == 0) return content;
    if (content.size() + static_cast<std::size_t>(got) > maxBytes) return TooLarge(path, maxBytes);
    content.append(chunk.data(), static_cast<std::size_t>(got));
  }
}

Result<std::string> ReadStream(std::istream& in, std::size_t maxBytes, const std::string& what) {
  std::string content;
  std::array<char, std::size_t{64} * 1024> chunk;
  while (in.read(chunk.data(), chunk.size()) || in.gcount() > 0) {
    const auto got = static_cast<std::size_t>(in.gcount());
    if (content.size() + got > maxBytes) return TooLarge(what, maxBytes);
    content.append(chunk.data(), got);
  }
  if (in.bad()) return Fail("read " + what + ": the stream failed");
  return content;
}

}  // namespace ulmix
