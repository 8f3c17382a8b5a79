#pragma once

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include "ulmix/error.h"

namespace ulmix {

// An open file descriptor, closed with its owner. Close() reports what closing says, for
// the writers that must know their data reached the file.
class UniqueFd {
 public:
  UniqueFd() = default;
  explicit UniqueFd(int fd) : fd_(fd) {}
  UniqueFd(UniqueFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  UniqueFd& operator=(UniqueFd&& other) noexcept {
    if (this != &other) {
      Reset();
      fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
  }
  ~UniqueFd() { Reset(); }

  int Get() const { return fd_; }
  bool Valid() const { return fd_ >= 0; }

  // Closes the descriptor; false (with errno set) when closing failed.
  bool Close() {
    int fd = std::exchange(fd_, -1);
    return fd < 0 || ::close(fd) == 0;
  }

 private:
  void Reset() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

  int fd_ = -1;
};

// The error "<operation> <path>: <reason of errno>".
inline std::unexpected<Error> FailWithErrno(const std::string& operation, const std::string& path,
                                            int error = errno) {
  return Fail(operation + " " + path + ": " + std::strerror(error));
}

}  // namespace ulmix
