#include "ulmix/files.h"

#include "ulmix/log.h"
#include "ulmix/unique_fd.h"

#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <sstream>
#include <system_error>

namespace ulmix {
namespace fs = std::filesystem;
namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

Result<std::string> UserConfigDir() {
#if defined(_WIN32)
  std::string appData = environment("AppData");
  if (appData.empty()) return Fail("%AppData% is not defined");
  return appData;
#elif defined(__APPLE__)
  std::string home = environment("HOME");
  if (home.empty()) return Fail("$HOME is not defined");
  return JoinPath(home, "Library/Application Support");
#else
  // The XDG base-directory rules: a relative value is invalid and to be ignored.
  std::string config = Environment("XDG_CONFIG_HOME");
  if (fs::path(config).is_absolute()) return config;
  std::string home = Environment("HOME");
  if (home.empty()) return Fail("neither $XDG_CONFIG_HOME nor $HOME is defined");
  return JoinPath(home, ".config");
#endif
}

// mkdir fails when the name exists (also as a link), so a folder it creates is new.
bool MakePrivateDir(const std::string& path) {
#if defined(_WIN32)
  std::error_code ec;
  return fs::create_directory(path, ec);
#else
  return ::mkdir(path.c_str(), 0700) == 0;
#endif
}

}  // namespace

std::string JoinPath(const std::string& base, const std::string& name) {
  return (fs::path(base) / fs::path(name).relative_path()).lexically_normal().string();
}

Status CheckRelativeName(const std::string& name) {
  const auto refused = [&name](const char* why) {
    return Fail("name '" + name + "' refused: " + why);
  };
  if (name.find('\0') != std::string::npos) return refused("it holds a NUL byte");
  const fs::path path(name);
  if (path.has_root_path()) return refused("it is absolute");
  const fs::path clean = path.lexically_normal();
  if (clean.empty() || clean == ".") return refused("it names no file");
  if (*clean.begin() == "..") return refused("it climbs out of its folder");
  return {};
}

Status DecodeFile(const std::string& path, std::size_t maxBytes,
                  const std::function<Status(std::istream&)>& decode) {
  Result<std::string> content = ReadFile(path, maxBytes);
  if (!content) return ErrorOf(content);
  std::istringstream in(std::move(*content));
  // Read errors name the file already; the decoder's do not.
  Status decoded = decode(in);
  if (!decoded) return Fail(path + ": " + decoded.error().Message);
  return decoded;
}

Status CopyReader(std::ostream& out, std::istream& in) {
  std::array<char, std::size_t{64} * 1024> buffer;
  while (in) {
    in.read(buffer.data(), buffer.size());
    out.write(buffer.data(), in.gcount());
    if (!out) return Fail("write failed");
  }
  if (in.bad()) return Fail("read failed");
  out.flush();
  if (!out) return Fail("write failed");
  return {};
}

Result<std::string> UserDir(const std::string& name) {
  Result<std::string> base = UserConfigDir();
  if (!base) return base;
  std::string path = JoinPath(*base, name);
  std::error_code ec;
  fs::create_directories(path, ec);
  if (ec) return Fail("mkdir " + path + ": " + ec.message());
  return path;
}

Result<std::string> UserFile(const std::string& dir, const std::string& file) {
  Result<std::string> folder = UserDir(dir);
  if (!folder) return folder;
  return JoinPath(*folder, file);
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  return fs::status(path, ec).type() != fs::file_type::not_found;
}

Dir::Dir(Dir&& other) noexcept
    : path_(std::exchange(other.path_, {})), owned_(std::exchange(other.owned_, false)) {}

Dir& Dir::operator=(Dir&& other) noexcept {
  if (this != &other) {
    LogFailure("cannot remove the temporary folder", Destroy());
    path_ = std::exchange(other.path_, {});
    owned_ = std::exchange(other.owned_, false);
  }
  return *this;
}

Dir::~Dir() {
  LogFailure("cannot remove the temporary folder", Destroy());
}

std::string Dir::FilePath(const std::string& name) const {
  return JoinPath(path_, name);
}

Status Dir::Write(const std::string& name, std::istream& in) const {
  // The path may be another's folder by now, or, for a Dir that never had one, relative.
  if (!owned_) return Fail("write " + FilePath(name) + ": the folder is not owned any more");
  Result<std::string> content = ReadStream(in, kMaxResourceBytes, name);
  if (!content) return ErrorOf(content);
  return WriteFileAtomically(path_, name, *content, true);
}

Status Dir::Destroy() {
  if (!std::exchange(owned_, false)) return {};
  std::error_code ec;
  fs::remove_all(path_, ec);
  if (ec) return Fail("remove " + path_ + ": " + ec.message());
  return {};
}

Result<Dir> NewTempDir(const std::string& prefix) {
  std::error_code ec;
  fs::path base = fs::temp_directory_path(ec);
  if (ec) {
    return Fail("cannot make a temporary folder in $TMPDIR (" + Environment("TMPDIR") +
                "): " + ec.message());
  }
  std::random_device seed;
  std::mt19937_64 random(seed());
  constexpr int kAttempts = 10000;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    std::string path = (base / (prefix + std::to_string(random() % 10000000000ull))).string();
    if (MakePrivateDir(path)) return Dir{path};
    if (errno != EEXIST) {
      return FailWithErrno("cannot make a temporary folder in $TMPDIR (" + base.string() + "):",
                           path);
    }
  }
  return Fail("mkdir " + (base / (prefix + "*")).string() + ": too many folders exist");
}

}  // namespace ulmix
