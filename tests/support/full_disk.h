// Disks that fill up for real, for the tests of what the game does when a write fails.
#pragma once

#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace hexaloo_testing {

// A tmpfs of `kib` KiB mounted on a new folder `at` while it lives (root only: Mounted()
// is false otherwise), for a full disk that says ENOSPC.
class SmallDisk {
 public:
  // With `inodes`, the disk holds at most that many files and folders.
  SmallDisk(const std::filesystem::path& at, int kib, int inodes = 0) : at_(at) {
    std::filesystem::create_directories(at_);
    std::string options = "size=" + std::to_string(kib) + "k";
    if (inodes > 0) options += ",nr_inodes=" + std::to_string(inodes);
    mounted_ = ::geteuid() == 0 && ::mount("tmpfs", at_.c_str(), "tmpfs", 0, options.c_str()) == 0;
  }
  ~SmallDisk() {
    if (mounted_) ::umount2(at_.c_str(), MNT_DETACH);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool Mounted() const { return mounted_; }

  // Makes the disk read-only from now on: every write to it fails with EROFS.
  bool MakeReadOnly() const {
    return ::mount(nullptr, at_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
  }

  // Makes empty files until the disk can hold no more.
  void FillUpFiles() const {
    for (int i = 0; std::ofstream(at_ / ("file" + std::to_string(i))); ++i) {
    }
  }

  // Writes a filler file until the disk has no free block left.
  void FillUp() const {
    std::ofstream filler(at_ / "filler", std::ios::binary);
    const std::string block(4096, 'f');
    while (filler.write(block.data(), block.size())) {
    }
  }

 private:
  std::filesystem::path at_;
  bool mounted_ = false;
};

// While it lives, this process may not write files beyond `bytes`: writes past the limit
// fail with EFBIG, because SIGXFSZ is ignored. Works without root.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &previous_);
    struct rlimit limit = previous_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    previousHandler_ = ::signal(SIGXFSZ, SIG_IGN);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &previous_);
    ::signal(SIGXFSZ, previousHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  struct rlimit previous_ {};
  sighandler_t previousHandler_ = SIG_DFL;
};

}  // namespace hexaloo_testing
