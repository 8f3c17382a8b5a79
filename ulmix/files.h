#pragma once

#include <concepts>
#include <functional>
#include <istream>
#include <ostream>
#include <string>

#include "ulmix/error.h"

namespace ulmix {

// base and name joined and cleaned ("a/./b/../c" is "a/c"); a root in name does not
// escape base.
std::string JoinPath(const std::string& base, const std::string& name);

// Creates or truncates the file (read-write, mode 0666 before the umask), lets write fill
// it and returns write's result; a failure to close is ignored. An open error is returned
// without calling write.
Status EncodeFile(const std::string& path, const std::function<Status(std::ostream&)>& write);

// EncodeFile with an encoder of the form Status(std::ostream&, T&); T may be const.
template <typename T, std::invocable<std::ostream&, T&> Encoder>
Status EncodeFile(const std::string& path, T& value, Encoder encoder) {
  return EncodeFile(path, [&](std::ostream& out) -> Status { return encoder(out, value); });
}

// Opens the file for reading and returns what decode makes of it; an open error is
// returned without calling decode.
Status DecodeFile(const std::string& path, const std::function<Status(std::istream&)>& decode);

// The encoder that writes a byte stream to a file: copies all of in to out.
Status CopyReader(std::ostream& out, std::istream& in);

// The per-user configuration folder joined with name, created with its missing parents
// (mode 0777 before the umask). Linux: $XDG_CONFIG_HOME, else $HOME/.config; macOS:
// ~/Library/Application Support; Windows: %AppData%.
Result<std::string> UserDir(const std::string& name);
// UserDir(dir) joined with file; the file itself is not touched.
Result<std::string> UserFile(const std::string& dir, const std::string& file);

// False only when the path is known not to exist; a status query failing for another
// reason (no access, for one) counts as existing.
bool FileExists(const std::string& path);

// A folder that its holder owns and removes with Destroy.
struct Dir {
  std::string Path;

  std::string FilePath(const std::string& name) const;
  // Writes the whole stream to FilePath(name), creating the folders it needs first.
  Status Write(const std::string& name, std::istream& in) const;
  // Removes the folder with everything in it.
  Status Destroy() const;
};

// A new folder in the system's temporary folder, named prefix followed by random digits,
// created securely (unique at creation, accessible to its owner only).
Result<Dir> NewTempDir(const std::string& prefix);

}  // namespace ulmix
