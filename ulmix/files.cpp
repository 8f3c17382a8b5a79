/*
 * Turns UTF-8 names into file system paths, checks names, and reads, copies and stores files,
 * handing work that depends on the system to native. Text passes through PathOf on the way to
 * std::filesystem and through TextOf on the way back. Failures come back as a Status or Result.
 * Dir ties a temporary folder to one owner through path_ and owned_: CreateTemporary sets both, a
 * move hands them on, and Close gives up ownership.
 */
#include "ulmix/files.h"

#include <filesystem>
#include <random>
#include <sstream>
#include <system_error>
#include <vector>

#include "ulmix/log.h"
#include "ulmix/native.h"

namespace ulmix {
namespace fs = std::filesystem;

std::filesystem::path PathOf(std::string_view text) {
  const auto* bytes = reinterpret_cast<const char8_t*>(text.data());
  // The length is passed on because a string_view need not end in a NUL.
  return {std::u8string(bytes, bytes + text.size())};
}

std::string TextOf(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return {reinterpret_cast<const char*>(text.data()), text.size()};
}

std::string JoinPath(const std::string& base, const std::string& name) {
  // relative_path drops a root, since operator/ would otherwise discard base for an absolute name.
  // A leading ".." still climbs: "a/b" and "../c" give "a/c".
  return TextOf((PathOf(base) / PathOf(name).relative_path()).lexically_normal());
}

Status CheckRelativeName(const std::string& name) {
  const auto refused = [&name](const char* why) {
    return Fail("name '" + name + "' refused: " + why);
  };
  if (name.find('\0') != std::string::npos) return refused("it holds a NUL byte");
  const fs::path path = PathOf(name);
  if (path.has_root_path()) return refused("it is absolute");
  const fs::path clean = path.lexically_normal();
  if (clean.empty() || clean == ".") return refused("it names no file");
  // Normalizing leaves ".." only at the front ("a/../../b" becomes "../b"), so the first part
  // decides.
  if (*clean.begin() == "..") return refused("it climbs out of its folder");
  for (const fs::path& part : clean) {
    // A trailing slash, as in "fonts/", yields an empty last part.
    if (part.empty() || part == "." || part == "..") continue;
    if (std::optional<std::string> why = native::RefusedName(TextOf(part))) {
      return refused(why->c_str());
    }
  }
  return {};
}

Status DecodeFile(const std::string& path, std::size_t maxBytes,
                  const std::function<Status(std::istream&)>& decode) {
  ULMIX_TRY_ASSIGN(std::string content, ReadFile(path, maxBytes));
  std::istringstream in(std::move(content));
  // Read errors name the file already; the decoder's do not.
  return decode(in).Context(path);
}

Status CopyReader(std::ostream& out, std::istream& in) {
  std::vector<char> buffer(kChunkBytes);
  while (in) {
    in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    // The last read usually comes up short and sets the fail bit, yet its bytes count: 200000
    // bytes arrive as three chunks of 65536 and one of 3392.
    out.write(buffer.data(), in.gcount());
    if (!out) return Fail("write failed");
  }
  if (in.bad()) return Fail("read failed");
  out.flush();
  if (!out) return Fail("write failed");
  return {};
}

Result<std::string> UserDir(const std::string& name) {
  ULMIX_TRY_ASSIGN(const std::string base, native::UserConfigDir());
  std::string path = JoinPath(base, name);
  std::error_code ec;
  fs::create_directories(PathOf(path), ec);
  if (ec) return Fail("mkdir " + path + ": " + ec.message());
  return path;
}

Result<std::string> UserFile(const std::string& dir, const std::string& file) {
  ULMIX_TRY_ASSIGN(const std::string folder, UserDir(dir));
  return JoinPath(folder, file);
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  // With ec the query does not throw; other failures give a type different from not_found.
  return fs::status(PathOf(path), ec).type() != fs::file_type::not_found;
}

Dir::Dir(Dir&& other) noexcept
    : path_(std::exchange(other.path_, {})), owned_(std::exchange(other.owned_, false)) {}

Dir& Dir::operator=(Dir&& other) noexcept {
  if (this != &other) {
    // Close must run before path_ is replaced, because it removes the folder path_ names.
    LogFailure("cannot remove the temporary folder", Close());
    path_ = std::exchange(other.path_, {});
    owned_ = std::exchange(other.owned_, false);
  }
  return *this;
}

Dir::~Dir() {
  LogFailure("cannot remove the temporary folder", Close());
}

std::string Dir::FilePath(const std::string& name) const {
  return JoinPath(path_, name);
}

Status Dir::Write(const std::string& name, std::istream& in) const {
  // The path may be another's folder by now, or, for a Dir that never had one, relative.
  if (!owned_) return Fail("write " + FilePath(name) + ": the folder is not owned any more");
  // The stream is read whole before the disk is touched, so one that is too large leaves no file.
  ULMIX_TRY_ASSIGN(std::string content, ReadStream(in, kMaxResourceBytes, name));
  return WriteFileAtomically(path_, name, content, MissingFolders::Made);
}

Status Dir::Close() {
  // Ownership ends before the removal, so a failed one is not retried by the destructor.
  if (!std::exchange(owned_, false)) return {};
  return native::RemoveTree(path_);
}

Result<Dir> Dir::CreateTemporary(const std::string& prefix) {
  const native::TempSetting setting = native::TempFolderSetting();
  const auto cannot = [&setting](const std::string& where, const std::string& why) {
    return Fail("cannot make a temporary folder in " + std::string(setting.Name) + " (" + where +
                "): " + why);
  };
  Result<std::string> base = native::TempFolder();
  if (!base) return cannot(setting.Value, base.error().Message);
  std::random_device seed;
  std::mt19937_64 random(seed());
  constexpr int kAttempts = 10000;
  const fs::path folder = PathOf(*base);
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const std::string name = prefix + std::to_string(random() % 10000000000ull);
    std::string path = TextOf(folder / PathOf(name));
    Result<bool> made = native::MakePrivateFolder(path);
    if (!made) return cannot(*base, made.error().Message);
    // A false result means the name is taken, so the loop draws another; an error ends it at once.
    if (*made) return Dir{path};
  }
  return Fail("mkdir " + TextOf(folder / PathOf(prefix + "*")) + ": too many folders exist");
}

}  // namespace ulmix
