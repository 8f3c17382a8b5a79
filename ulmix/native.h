#pragma once

// The file layer's seam between the systems the game runs on. What POSIX and Windows each
// do their own way is declared here once, with one meaning and one form of error
// ("<operation> <path>: <reason>"): native_posix.cpp holds the POSIX side,
// native_windows.cpp the Windows side, and everything built on it (ReadFile,
// WriteFileAtomically, the temporary folders and their locks) is the same code on both.
// Paths are UTF-8 text on both sides; the Windows side speaks UTF-16 only to Windows.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "ulmix/error.h"
#include "ulmix/files.h"

namespace ulmix::native {

// An open file or folder of the system (a descriptor on POSIX, a HANDLE on Windows),
// closed with its owner. Close reports what closing says, for the writers that must know
// their data reached the file.
class Handle {
 public:
  static constexpr std::intptr_t kNone = -1;

  Handle() = default;
  explicit Handle(std::intptr_t value) : value_(value) {}
  Handle(Handle&& other) noexcept;
  Handle& operator=(Handle&& other) noexcept;
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle();

  std::intptr_t Get() const { return value_; }
  bool Valid() const { return value_ != kNone; }
  // Closes it; the error names `shown`. Closing one that is closed does nothing.
  Status Close(const std::string& shown);

 private:
  std::intptr_t value_ = kNone;
};

// An open folder and the path it was opened by.
struct Folder {
  Handle Open;
  std::string Path;
};

// This process's id, as the names of its temporary files and its lock files tell it.
std::uint64_t ProcessId();
// Whether the process of that id has ended; one of another user's that lives has not.
bool ProcessGone(std::uint64_t id);
// Makes a write to a pipe whose reader has gone (standard error read by `head`) and one
// beyond the file size limit fail with an error (EPIPE, EFBIG) that the writer reports,
// instead of ending the process. The programs the process starts (a browser) get the
// system's default again; a signal the process was started to ignore stays ignored.
void KeepFailedWritesFromEndingTheProcess();

// Makes a quit signal (SIGINT, SIGTERM, SIGHUP, SIGQUIT) end the process as it would, but
// first remove the temporary file that a write (CreateFresh until Replace or
// RemoveQuietly) is filling then, so that a program ended while it writes its files leaves
// none behind. For programs that quit signals end at once (the extraction of the built-in
// files); the game handles them itself. A signal the process was started to ignore stays
// ignored.
void RemoveTemporaryFileOnQuitSignals();
// Why the file system of this system cannot hold a file or folder of that name in a
// folder (a device name, a character it refuses); none where it can. `name` is one part of
// a path, never empty, ".", or "..".
std::optional<std::string> RefusedName(const std::string& name);

// What the system says, in the errors here, of a file that is not there, of a file whose
// folder is not there (Windows tells the two apart), and of a file where a folder belongs.
enum class Reason { Missing, MissingFolder, NotAFolder };
std::string ReasonText(Reason reason);

// The per-user configuration folder (not made here).
Result<std::string> UserConfigDir();
// The environment variable's value, empty when it is not set.
std::string EnvironmentVariable(const char* name);

// --- reading -----------------------------------------------------------------------------

struct ReadableFile {
  Handle File;
  // What the file reports as its size; files such as those under /proc report none (0).
  std::uint64_t Size = 0;
};

// Opens a file for reading, following links, without waiting: a FIFO without a writer
// does not block. Anything that is not a regular file is refused with what it is ("a
// folder, not a regular file").
Result<ReadableFile> OpenToRead(const std::string& path);
// Reads at most buffer.size() bytes into buffer: how many, 0 at the end.
Result<std::size_t> Read(const Handle& file, std::span<char> buffer, const std::string& shown);

// --- writing -----------------------------------------------------------------------------

// Opens a folder, links followed: where a write begins.
Result<Folder> OpenFolder(const std::string& path);
// Opens the folder `part` in `parent`, never through a link (a symbolic link, or on
// Windows a junction or another reparse point): one is refused with LinkRefused(shown).
// With MissingFolders::Made, a missing one is made first (mode 0777 before the umask on
// POSIX).
Result<Folder> EnterFolder(const Folder& parent, const std::string& part, const std::string& shown,
                           MissingFolders missing);
// The error for a link on the way of a write.
std::unexpected<Error> LinkRefused(const std::string& shown);
// Creates the file `name` in the folder, new and for writing, never through a link. A
// file of that name is removed first: a temporary file that an earlier process of the
// same id left when it was killed, nobody's now. Until Replace puts it in place or
// RemoveQuietly removes it, it is the file RemoveTemporaryFileOnQuitSignals removes.
Result<Handle> CreateFresh(const Folder& folder, const std::string& name, const std::string& shown);
// Gives the new file `file` the permissions of the plain file `name` in the folder, so
// that a private or read-only file stays so when it is replaced; nothing changes where
// there is no such file.
Status CopyPermissions(const Folder& folder, const std::string& name, const Handle& file,
                       const std::string& shown);
// Writes all of data; a full disk, a quota or a file size limit is an error.
Status WriteAll(const Handle& file, std::string_view data, const std::string& shown);
// Returns once what was written to the file is on the disk.
Status Flush(const Handle& file, const std::string& shown);
// Puts the file `from` in the place of `to`, both in the folder, in one step: a reader
// finds the old file or the new one. A link at `to` is replaced itself, never followed.
Status Replace(const Folder& folder, const std::string& from, const std::string& to,
               const std::string& shownFrom, const std::string& shownTo);
// Removes the file `name` from the folder, as a failed store does with its temporary
// file; a failure is not reported.
void RemoveQuietly(const Folder& folder, const std::string& name);
// Returns once the folder's list of names is on the disk, where the system can tell.
Status FlushFolder(const Folder& folder, const std::string& shown);

// Where the link at `path` leads, as stored in it (relative to the link's folder, or
// absolute); none when `path` is no link or does not exist.
Result<std::optional<std::string>> LinkTarget(const std::string& path);

// --- folders -----------------------------------------------------------------------------

// The system's temporary folder, as $TMPDIR (POSIX) or %TMP% and %TEMP% (Windows) name it.
Result<std::string> TempFolder();
// The setting that names it, as messages write it ("$TMPDIR"), and what it holds now.
struct TempSetting {
  const char* Name;
  std::string Value;
};
TempSetting TempFolderSetting();
// Makes a new folder that only this user can enter: true when made, false when the name
// exists (also as a link, never followed). The error names the path and the reason.
Result<bool> MakePrivateFolder(const std::string& path);
// Removes the folder with everything in it; links inside are removed themselves, never
// followed. A missing folder is no error.
Status RemoveTree(const std::string& path);
// Whether `path` is a folder of this user's own, not a link to one.
bool IsOwnRealFolder(const std::string& path);

// --- locks -------------------------------------------------------------------------------

// Creates the file `name` new in the folder and holds an exclusive lock on it until the
// handle is closed or the process ends, however it ends.
Result<Handle> CreateLocked(const Folder& folder, const std::string& name,
                            const std::string& shown);
// The lock of the existing file at `path`, taken at once when no process holds it; an
// invalid handle when one does, or when the file is a link or cannot be opened.
Handle TryLock(const std::string& path);
// Opens the lock file at `path` that processes sharing a folder lock in turn, making it
// when it is missing (mode 0666 before the umask on POSIX), never through a link. One in a
// folder this process may not write in is opened to read, which locks all the same; none
// where there is none and none can be made (a read-only folder).
Result<std::optional<Handle>> OpenLockFile(const std::string& path);
// Takes the exclusive lock of the open lock file at once: false when another process holds
// it. Held until the handle is closed or the process ends.
Result<bool> LockNow(const Handle& lock, const std::string& shown);
// Lets go of the lock of a folder's lock file on the way to removing the folder: POSIX
// keeps it until the folder is gone, so that no other process takes the folder meanwhile;
// Windows cannot remove a folder while a file in it is open, so the lock file is deleted
// through its own handle and closed (a folder without its lock file is nobody's to take).
void ReleaseForRemoval(Handle& lock);

}  // namespace ulmix::native
