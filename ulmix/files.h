#pragma once

#include <concepts>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

#include "ulmix/error.h"

namespace ulmix {

// What a write does with the folders on the way to its file that do not exist yet.
enum class MissingFolders { Refused, Made };

// The most a resource file (a font, an image, a text) may hold. The game's largest file is
// a 170 KB font; 32 MiB leaves room for any font or picture a player may put in, while a
// file that names a huge one, or grows without end, cannot fill the memory.
inline constexpr std::size_t kMaxResourceBytes = 32u << 20;

// How much the readers and copiers here move at a time, through a buffer on the heap: a
// thread's stack may be far smaller (ulimit -s 64 gives 64 KiB in all).
inline constexpr std::size_t kChunkBytes = std::size_t{64} * 1024;

// A path from UTF-8 text, and the UTF-8 text of a path. The game keeps its paths as UTF-8
// text on every system; std::filesystem takes narrow text in the system's code page on
// Windows, so a name with accents goes through these.
std::filesystem::path PathOf(std::string_view text);
std::string TextOf(const std::filesystem::path& path);

// base and name joined and cleaned ("a/./b/../c" is "a/c"); a root in name does not
// escape base. Use CheckRelativeName first where name comes from outside.
std::string JoinPath(const std::string& base, const std::string& name);

// A name of a file below a folder must stay below it: it is refused when it is empty,
// absolute, holds a NUL byte or climbs out with "..". The error names it.
Status CheckRelativeName(const std::string& name);

// The whole content of a regular file of at most maxBytes bytes. The file is opened
// without waiting (a FIFO does not block) and refused unless it is a regular file; every
// failure, read errors included, is an error naming the path and the reason.
Result<std::string> ReadFile(const std::string& path, std::size_t maxBytes);

// The rest of a stream when it holds at most maxBytes bytes; `what` names it in errors.
Result<std::string> ReadStream(std::istream& in, std::size_t maxBytes, const std::string& what);

// Replaces the file `name` below `folder` with exactly `data`, or leaves it as it was.
// The bytes go to a new file "<name>.<process id>.tmp" beside it, are written, flushed to
// disk and closed, each step checked (a full disk, a quota, a file size limit), and the
// file is then renamed over `name` and the folder flushed; on failure the temporary file
// is removed. The new file keeps the permissions of the plain file it replaces (a private
// or read-only one stays so); a new one is made with 0666 before the umask. `folder` is taken as it
// is, links included; the folders in `name` must be real folders, never links, so a write stays
// where it was asked to go; a link at `name` itself is replaced by the plain file. With
// MissingFolders::Made the missing folders of `name` are made (mode 0777 before the umask).
Status WriteFileAtomically(const std::string& folder, const std::string& name,
                           std::string_view data, MissingFolders missing = MissingFolders::Refused);

// Removes the temporary files "<name>.<process id>.tmp" in `folder` that a WriteFileAtomically
// of `name` left when its process was killed while writing: those of processes that are
// gone (this process's and live ones' are kept). A link of such a name is removed itself;
// failures are not reported.
void RemoveStaleTemporaries(const std::string& folder, const std::string& name);

// WriteFileAtomically for a file the player may keep as a symbolic link on purpose (a
// dotfile manager keeps settings so): when `path` is a link, the link stays and the file
// it leads to is replaced, atomically in that file's own folder.
Status WriteFileKeepingLink(const std::string& path, std::string_view data);

// Lets write fill the file and stores what it wrote with WriteFileAtomically: a relative
// path below the working directory (no link on the way is followed), an absolute one in
// its folder. An error of write is returned and nothing is stored.
Status EncodeFile(const std::string& path, const std::function<Status(std::ostream&)>& write);

// EncodeFile with an encoder of the form Status(std::ostream&, T&); T may be const.
template <typename T, std::invocable<std::ostream&, T&> Encoder>
Status EncodeFile(const std::string& path, T& value, Encoder encoder) {
  return EncodeFile(path, [&](std::ostream& out) -> Status { return encoder(out, value); });
}

// Reads the file with ReadFile and returns what decode makes of its content; an error of
// reading is returned without calling decode. Either error names the file.
Status DecodeFile(const std::string& path, std::size_t maxBytes,
                  const std::function<Status(std::istream&)>& decode);

// The encoder that writes a byte stream to a file: copies all of in to out.
Status CopyReader(std::ostream& out, std::istream& in);

// The per-user configuration folder joined with name, created with its missing parents
// (mode 0777 before the umask). Linux: $XDG_CONFIG_HOME when it is an absolute path (a
// relative one is ignored, as the XDG base-directory rules say), else $HOME/.config; macOS:
// ~/Library/Application Support; Windows: %AppData%.
Result<std::string> UserDir(const std::string& name);
// UserDir(dir) joined with file; the file itself is not touched.
Result<std::string> UserFile(const std::string& dir, const std::string& file);

// False only when the path is known not to exist; a status query failing for another
// reason (no access, for one) counts as existing.
bool FileExists(const std::string& path);

// A folder that its holder owns: removed with everything in it by Close, where the holder
// must learn whether that worked, or at the latest by the destructor, so a Dir that is
// forgotten leaves nothing behind. Links inside are removed themselves, never followed.
// Only CreateTemporary makes one that owns a folder; it moves but never copies, and a
// moved-from or default-made Dir owns nothing.
class Dir {
 public:
  // A new folder in the system's temporary folder, named prefix followed by random digits,
  // created securely (unique at creation, accessible to its owner only).
  static Result<Dir> CreateTemporary(const std::string& prefix);

  Dir() = default;
  Dir(Dir&& other) noexcept;
  // Removes the folder this one owned (a failure is logged) and takes over other's.
  Dir& operator=(Dir&& other) noexcept;
  // A failure to remove the folder is logged.
  ~Dir();

  // Where the folder is, also after Close; empty when this Dir never owned one.
  const std::string& Path() const { return path_; }
  // Whether the folder is still this Dir's: false once closed or moved from.
  bool Owned() const { return owned_; }
  std::string FilePath(const std::string& name) const;
  // Writes the whole stream (at most kMaxResourceBytes) to FilePath(name) with
  // WriteFileAtomically, creating the folders it needs first; name must stay inside. A
  // Dir that owns no folder (any more) refuses to write.
  Status Write(const std::string& name, std::istream& in) const;
  // Removes the folder with everything in it, at once rather than with the owner; the
  // folder is given up even when removing fails. Further calls do nothing.
  Status Close();

 private:
  explicit Dir(std::string path) : path_(std::move(path)), owned_(true) {}

  std::string path_;
  bool owned_ = false;
};

}  // namespace ulmix
