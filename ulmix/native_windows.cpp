// The Windows side of the file layer's seam (native.h): the wide calls on UTF-8 paths,
// folders on the way of a write held open without FILE_SHARE_DELETE (so that none is
// renamed, removed or replaced by a link meanwhile), reparse points (symbolic links,
// junctions) refused or removed as the POSIX side does with links, LockFileEx, and
// MoveFileExW with MOVEFILE_WRITE_THROUGH for the replace.
#include <windows.h>
// After windows.h, which they build on.
#include <aclapi.h>
#include <sddl.h>
#include <shlobj.h>
#include <winioctl.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cwctype>
#include <filesystem>
#include <limits>
#include <memory>
#include <system_error>
#include <utility>
#include <vector>

#include "reparse_target.h"
#include "ulmix/files.h"
#include "ulmix/native.h"
#include "wide_text.h"

namespace ulmix::native {
namespace {
namespace fs = std::filesystem;

// The seam keeps a HANDLE as an integer, so that its header needs no windows.h.
HANDLE Win(const Handle& handle) {
  return reinterpret_cast<HANDLE>(handle.Get());  // NOLINT(performance-no-int-to-ptr)
}

Handle Own(HANDLE handle) {
  return Handle(handle == nullptr || handle == INVALID_HANDLE_VALUE
                    ? Handle::kNone
                    : reinterpret_cast<std::intptr_t>(handle));
}

// What Windows says of the error, in the user's language, without the closing full stop.
std::string ReasonOf(DWORD error) {
  wchar_t* text = nullptr;
  const DWORD length = ::FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::wstring reason = length > 0 ? std::wstring(text, length) : std::wstring();
  ::LocalFree(text);
  while (!reason.empty() && (std::iswspace(reason.back()) != 0 || reason.back() == L'.')) {
    reason.pop_back();
  }
  if (reason.empty()) return "error " + std::to_string(error);
  return Narrow(reason);
}

// The error "<operation> <path>: <what Windows says>".
std::unexpected<Error> FailWithError(const std::string& operation, const std::string& path,
                                     DWORD error = ::GetLastError()) {
  return Fail(operation + " " + path + ": " + ReasonOf(error));
}

bool IsMissing(DWORD error) {
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
// A folder opened so is not renamed, removed or replaced while the handle lives.
constexpr DWORD kShareButDelete = FILE_SHARE_READ | FILE_SHARE_WRITE;

struct Attributes {
  DWORD Flags = INVALID_FILE_ATTRIBUTES;
  DWORD Tag = 0;  // the reparse tag, where Flags has FILE_ATTRIBUTE_REPARSE_POINT
};

// The attributes of the name itself, a link's and not its target's, and its reparse tag.
std::optional<Attributes> AttributesOf(const std::wstring& path) {
  WIN32_FIND_DATAW found{};
  HANDLE search = ::FindFirstFileW(path.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return std::nullopt;
  ::FindClose(search);
  return Attributes{found.dwFileAttributes, found.dwReserved0};
}

// A symbolic link, a junction or another reparse point that stands for another name.
// Wine shows a Unix link to a folder as a reparse point without a tag.
bool IsLink(const Attributes& attributes) {
  if ((attributes.Flags & FILE_ATTRIBUTE_REPARSE_POINT) == 0) return false;
  return attributes.Tag == 0 || IsReparseTagNameSurrogate(attributes.Tag);
}

bool IsFolder(const Attributes& attributes) {
  return (attributes.Flags & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

std::wstring Joined(const std::string& folder, const std::string& name) {
  return Wide(JoinPath(folder, name));
}

// The names Windows keeps for devices, in every folder and with any extension.
bool IsDeviceName(std::string name) {
  name = name.substr(0, name.find('.'));
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  if (name == "CON" || name == "PRN" || name == "AUX" || name == "NUL") return true;
  return name.size() == 4 && (name.starts_with("COM") || name.starts_with("LPT")) &&
         name[3] >= '1' && name[3] <= '9';
}

// The security identifier of the user this process runs as.
struct TokenUser {
  std::vector<std::byte> Buffer;
  PSID Sid() const { return reinterpret_cast<const TOKEN_USER*>(Buffer.data())->User.Sid; }
};

std::optional<TokenUser> CurrentUser() {
  HANDLE token = nullptr;
  if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token)) return std::nullopt;
  DWORD size = 0;
  ::GetTokenInformation(token, ::TokenUser, nullptr, 0, &size);
  TokenUser user{std::vector<std::byte>(size)};
  const bool got =
      size > 0 && ::GetTokenInformation(token, ::TokenUser, user.Buffer.data(), size, &size) != 0;
  ::CloseHandle(token);
  if (!got) return std::nullopt;
  return user;
}

Status RemoveEntry(const std::wstring& path, const Attributes& attributes);

Status RemoveChildren(const std::wstring& folder) {
  WIN32_FIND_DATAW found{};
  HANDLE search = ::FindFirstFileW((folder + L"\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return FailWithError("list", Narrow(folder));
  Status first;
  do {
    const std::wstring_view name = found.cFileName;
    if (name == L"." || name == L"..") continue;
    Status removed =
        RemoveEntry(folder + L"\\" + found.cFileName, {found.dwFileAttributes, found.dwReserved0});
    if (first && !removed) first = removed;
  } while (::FindNextFileW(search, &found));
  ::FindClose(search);
  return first;
}

// Removes a file, a link (the link itself) or a folder with everything in it.
Status RemoveEntry(const std::wstring& path, const Attributes& attributes) {
  const DWORD flags = attributes.Flags;
  const bool folder = (flags & FILE_ATTRIBUTE_DIRECTORY) != 0;
  // Wine's Unix links carry no tag, and its calls would remove what they lead to.
  if ((flags & FILE_ATTRIBUTE_REPARSE_POINT) != 0 && attributes.Tag == 0) {
    return Fail("remove " + Narrow(path) + ": a link that this system removes only through it");
  }
  // A link to a folder is entered by nobody: RemoveDirectoryW takes the link away.
  if (folder && (flags & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
    ULMIX_TRY(RemoveChildren(path));
  }
  // A read-only file or folder is removed all the same, as unlink does.
  if ((flags & FILE_ATTRIBUTE_READONLY) != 0) {
    ::SetFileAttributesW(path.c_str(), flags & ~DWORD{FILE_ATTRIBUTE_READONLY});
  }
  const bool removed = folder ? ::RemoveDirectoryW(path.c_str()) : ::DeleteFileW(path.c_str());
  if (!removed && !IsMissing(::GetLastError())) return FailWithError("remove", Narrow(path));
  return {};
}

bool LockWhole(const Handle& file, DWORD flags) {
  OVERLAPPED whole{};
  constexpr DWORD kAll = std::numeric_limits<DWORD>::max();
  return ::LockFileEx(Win(file), flags, 0, kAll, kAll, &whole) != 0;
}

}  // namespace

Handle::Handle(Handle&& other) noexcept : value_(std::exchange(other.value_, kNone)) {}

Handle& Handle::operator=(Handle&& other) noexcept {
  if (this != &other) {
    if (Valid()) ::CloseHandle(Win(*this));
    value_ = std::exchange(other.value_, kNone);
  }
  return *this;
}

Handle::~Handle() {
  if (Valid()) ::CloseHandle(Win(*this));
}

Status Handle::Close(const std::string& shown) {
  const std::intptr_t value = std::exchange(value_, kNone);
  if (value == kNone ||
      ::CloseHandle(reinterpret_cast<HANDLE>(value))) {  // NOLINT(performance-no-int-to-ptr)
    return {};
  }
  return FailWithError("close", shown);
}

std::uint64_t ProcessId() {
  return ::GetCurrentProcessId();
}

bool ProcessGone(std::uint64_t id) {
  HANDLE process = ::OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(id));
  // No such process; one that Windows does not let this user see lives, as another user's.
  if (process == nullptr) return ::GetLastError() == ERROR_INVALID_PARAMETER;
  // A process that has ended but whose handle someone keeps.
  const bool ended = ::WaitForSingleObject(process, 0) == WAIT_OBJECT_0;
  ::CloseHandle(process);
  return ended;
}

// Windows has neither SIGPIPE nor SIGXFSZ: a write to a pipe whose reader has gone, or
// beyond a limit, fails with an error already.
void KeepFailedWritesFromEndingTheProcess() {}

// A console's Ctrl+C reaches the program as a console event, not as a signal between two
// system calls of a write; the extraction's temporary files of a program ended so are
// removed by the next extraction, as those of a killed one.
void RemoveTemporaryFileOnQuitSignals() {}

std::optional<std::string> RefusedName(const std::string& name) {
  for (unsigned char c : name) {
    if (c < 0x20 ||
        std::string_view("<>:\"/\\|?*").find(static_cast<char>(c)) != std::string_view::npos) {
      return "Windows allows no '" + std::string(1, static_cast<char>(c)) + "' in a name";
    }
  }
  // Windows drops them from the end of a name, so "..." or ".. " would name another one.
  if (name.back() == '.' || name.back() == ' ')
    return "Windows drops a name's closing dots and spaces";
  if (IsDeviceName(name)) return "Windows keeps the name for a device";
  return std::nullopt;
}

std::string ReasonText(Reason reason) {
  switch (reason) {
    case Reason::Missing:
      return ReasonOf(ERROR_FILE_NOT_FOUND);
    case Reason::MissingFolder:
      return ReasonOf(ERROR_PATH_NOT_FOUND);
    case Reason::NotAFolder:
      break;
  }
  return ReasonOf(ERROR_DIRECTORY);
}

std::string EnvironmentVariable(const char* name) {
  const std::wstring wideName = Wide(name);
  const DWORD size = ::GetEnvironmentVariableW(wideName.c_str(), nullptr, 0);
  if (size == 0) return {};
  std::wstring value(size, L'\0');
  const DWORD length = ::GetEnvironmentVariableW(wideName.c_str(), value.data(), size);
  value.resize(length);
  return Narrow(value);
}

Result<std::string> UserConfigDir() {
  // %APPDATA%, which Windows sets for every user; else the folder it stands for.
  std::string appData = EnvironmentVariable("APPDATA");
  if (PathOf(appData).is_absolute()) return appData;
  wchar_t* folder = nullptr;
  const HRESULT got =
      ::SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DEFAULT, nullptr, &folder);
  std::string path = SUCCEEDED(got) ? Narrow(folder) : std::string();
  ::CoTaskMemFree(folder);
  if (path.empty())
    return Fail("%APPDATA% is not defined, nor the roaming application data folder");
  return path;
}

Result<ReadableFile> OpenToRead(const std::string& path) {
  // FILE_FLAG_BACKUP_SEMANTICS opens a folder too, so that it is named as one.
  Handle file = Own(::CreateFileW(Wide(path).c_str(), GENERIC_READ, kShareAll, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!file.Valid()) return FailWithError("open", path);
  const char* kind = nullptr;
  switch (::GetFileType(Win(file))) {
    case FILE_TYPE_DISK:
      break;
    case FILE_TYPE_PIPE:
      kind = "a pipe";
      break;
    case FILE_TYPE_CHAR:
      kind = "a device";
      break;
    default:
      kind = "not a plain file";
      break;
  }
  BY_HANDLE_FILE_INFORMATION info{};
  if (kind == nullptr && !::GetFileInformationByHandle(Win(file), &info)) {
    return FailWithError("stat", path);
  }
  if (kind == nullptr && (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) kind = "a folder";
  if (kind != nullptr) return Fail("open " + path + ": " + kind + ", not a regular file");
  const std::uint64_t size = (std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow;
  return ReadableFile{std::move(file), size};
}

Result<std::size_t> Read(const Handle& file, std::span<char> buffer, const std::string& shown) {
  const DWORD want =
      static_cast<DWORD>(std::min<std::size_t>(buffer.size(), std::numeric_limits<DWORD>::max()));
  DWORD got = 0;
  if (!::ReadFile(Win(file), buffer.data(), want, &got, nullptr)) {
    if (::GetLastError() == ERROR_BROKEN_PIPE) return 0;
    return FailWithError("read", shown);
  }
  return got;
}

Result<Folder> OpenFolder(const std::string& path) {
  Handle folder = Own(::CreateFileW(Wide(path).c_str(), GENERIC_READ, kShareButDelete, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!folder.Valid()) return FailWithError("open folder", path);
  BY_HANDLE_FILE_INFORMATION info{};
  if (!::GetFileInformationByHandle(Win(folder), &info)) return FailWithError("stat", path);
  if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
    return FailWithError("open folder", path, ERROR_DIRECTORY);
  }
  return Folder{std::move(folder), path};
}

Result<Folder> EnterFolder(const Folder& parent, const std::string& part, const std::string& shown,
                           MissingFolders missing) {
  const std::string path = JoinPath(parent.Path, part);
  const std::wstring wide = Wide(path);
  if (missing == MissingFolders::Made && !AttributesOf(wide) &&
      !::CreateDirectoryW(wide.c_str(), nullptr) && ::GetLastError() != ERROR_ALREADY_EXISTS) {
    return FailWithError("mkdir", shown);
  }
  // The link itself is opened, not what it leads to; held without FILE_SHARE_DELETE, the
  // name stays this folder's until the write is done, so the check after the open holds.
  Handle folder =
      Own(::CreateFileW(wide.c_str(), GENERIC_READ, kShareButDelete, nullptr, OPEN_EXISTING,
                        FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  if (!folder.Valid()) {
    const DWORD error = ::GetLastError();
    std::optional<Attributes> attributes = AttributesOf(wide);
    if (attributes && IsLink(*attributes)) return LinkRefused(shown);
    return FailWithError("open folder", shown, error);
  }
  FILE_ATTRIBUTE_TAG_INFO opened{};
  if (!::GetFileInformationByHandleEx(Win(folder), FileAttributeTagInfo, &opened, sizeof opened)) {
    return FailWithError("stat", shown);
  }
  std::optional<Attributes> named = AttributesOf(wide);
  if (IsLink({opened.FileAttributes, opened.ReparseTag}) || !named || IsLink(*named)) {
    return LinkRefused(shown);
  }
  if (!IsFolder(*named)) return FailWithError("open folder", shown, ERROR_DIRECTORY);
  return Folder{std::move(folder), path};
}

Result<Handle> CreateFresh(const Folder& folder, const std::string& name,
                           const std::string& shown) {
  const std::wstring path = Joined(folder.Path, name);
  // CREATE_NEW fails on any name that exists, a link included: nothing is written through.
  // WRITE_DAC: CopyPermissions may give it the access list of the file it replaces.
  const auto create = [&path] {
    return Own(::CreateFileW(path.c_str(), GENERIC_WRITE | WRITE_DAC, 0, nullptr, CREATE_NEW,
                             FILE_ATTRIBUTE_NORMAL, nullptr));
  };
  Handle file = create();
  if (!file.Valid() && ::GetLastError() == ERROR_FILE_EXISTS && ::DeleteFileW(path.c_str())) {
    file = create();
  }
  if (!file.Valid()) return FailWithError("create", shown);
  return file;
}

Status CopyPermissions(const Folder& folder, const std::string& name, const Handle& file,
                       const std::string& shown) {
  // Not const: GetNamedSecurityInfoW takes the name as a writable string.
  std::wstring old = Joined(folder.Path, name);
  std::optional<Attributes> attributes = AttributesOf(old);
  if (!attributes || IsFolder(*attributes) || IsLink(*attributes)) return {};
  // An access list of the file's own (one that a user made private), not one it takes
  // from its folder as the new file does anyway.
  PACL acl = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (::GetNamedSecurityInfoW(old.data(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr,
                              nullptr, &acl, nullptr, &descriptor) == ERROR_SUCCESS) {
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    const bool own = ::GetSecurityDescriptorControl(descriptor, &control, &revision) &&
                     (control & SE_DACL_PROTECTED) != 0;
    const DWORD copied =
        own ? ::SetSecurityInfo(Win(file), SE_FILE_OBJECT,
                                DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION,
                                nullptr, nullptr, acl, nullptr)
            : ERROR_SUCCESS;
    ::LocalFree(descriptor);
    if (copied != ERROR_SUCCESS) return FailWithError("copy the access list to", shown, copied);
  }
  // Read-only and hidden, as the player set them.
  constexpr DWORD kKept = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN;
  if ((attributes->Flags & kKept) == 0) return {};
  FILE_BASIC_INFO basic{};
  basic.FileAttributes = (attributes->Flags & kKept) | FILE_ATTRIBUTE_ARCHIVE;
  if (!::SetFileInformationByHandle(Win(file), FileBasicInfo, &basic, sizeof basic)) {
    return FailWithError("set the attributes of", shown);
  }
  return {};
}

Status WriteAll(const Handle& file, std::string_view data, const std::string& shown) {
  while (!data.empty()) {
    const DWORD want =
        static_cast<DWORD>(std::min<std::size_t>(data.size(), std::numeric_limits<DWORD>::max()));
    DWORD written = 0;
    if (!::WriteFile(Win(file), data.data(), want, &written, nullptr)) {
      return FailWithError("write", shown);
    }
    if (written == 0) return FailWithError("write", shown, ERROR_DISK_FULL);
    data.remove_prefix(written);
  }
  return {};
}

Status Flush(const Handle& file, const std::string& shown) {
  if (!::FlushFileBuffers(Win(file))) return FailWithError("flush", shown);
  return {};
}

Status Replace(const Folder& folder, const std::string& from, const std::string& to,
               const std::string& shownFrom, const std::string& shownTo) {
  const std::wstring source = Joined(folder.Path, from);
  const std::wstring target = Joined(folder.Path, to);
  // MOVEFILE_WRITE_THROUGH returns once the new name is on the disk.
  const auto move = [&] {
    return ::MoveFileExW(source.c_str(), target.c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
  };
  if (move()) return {};
  DWORD error = ::GetLastError();
  // Windows replaces no read-only file, where POSIX replaces any in a folder it may write
  // in: the old file is made writable for the replace (the new one is read-only already,
  // CopyPermissions), and read-only again should the replace fail.
  const DWORD old = ::GetFileAttributesW(target.c_str());
  if (error == ERROR_ACCESS_DENIED && old != INVALID_FILE_ATTRIBUTES &&
      (old & FILE_ATTRIBUTE_READONLY) != 0 &&
      ::SetFileAttributesW(target.c_str(), old & ~DWORD{FILE_ATTRIBUTE_READONLY})) {
    if (move()) return {};
    error = ::GetLastError();
    ::SetFileAttributesW(target.c_str(), old);
  }
  return FailWithError("rename " + shownFrom + " to", shownTo, error);
}

void RemoveQuietly(const Folder& folder, const std::string& name) {
  ::DeleteFileW(Joined(folder.Path, name).c_str());
}

Status FlushFolder(const Folder&, const std::string&) {
  // Replace wrote the new name through to the disk already.
  return {};
}

Result<std::optional<std::string>> LinkTarget(const std::string& path) {
  const std::wstring wide = Wide(path);
  std::optional<Attributes> attributes = AttributesOf(wide);
  if (!attributes || !IsLink(*attributes)) return std::nullopt;
  Handle link =
      Own(::CreateFileW(wide.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING,
                        FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  if (!link.Valid()) return FailWithError("read link", path);
  std::vector<std::byte> data(MAXIMUM_REPARSE_DATA_BUFFER_SIZE);
  DWORD got = 0;
  if (!::DeviceIoControl(Win(link), FSCTL_GET_REPARSE_POINT, nullptr, 0, data.data(),
                         static_cast<DWORD>(data.size()), &got, nullptr)) {
    // Wine shows a Unix link to a folder as a reparse point that holds no data.
    if (::GetLastError() == ERROR_NOT_A_REPARSE_POINT) return std::nullopt;
    return FailWithError("read link", path);
  }
  std::optional<std::wstring> target = ReparseTarget(std::span(data).first(got));
  if (!target) return std::nullopt;
  return Narrow(*target);
}

Result<std::string> TempFolder() {
  std::error_code ec;
  const fs::path base = fs::temp_directory_path(ec);
  if (ec) return Fail(ec.message());
  // GetTempPathW ends the folder with a backslash.
  std::wstring path = base.wstring();
  while (path.size() > 3 && (path.back() == L'\\' || path.back() == L'/')) path.pop_back();
  return Narrow(path);
}

TempSetting TempFolderSetting() {
  // GetTempPathW takes %TMP% first, then %TEMP%.
  std::string tmp = EnvironmentVariable("TMP");
  if (!tmp.empty()) return {"%TMP%", tmp};
  return {"%TEMP%", EnvironmentVariable("TEMP")};
}

Result<bool> MakePrivateFolder(const std::string& path) {
  // Full control for this user alone, not inherited from the folder around it.
  std::optional<TokenUser> user = CurrentUser();
  wchar_t* sid = nullptr;
  if (!user || !::ConvertSidToStringSidW(user->Sid(), &sid)) {
    return Fail(path + ": cannot tell who this user is: " + ReasonOf(::GetLastError()));
  }
  const std::wstring rules = L"D:P(A;OICI;FA;;;" + std::wstring(sid) + L")";
  ::LocalFree(sid);
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (!::ConvertStringSecurityDescriptorToSecurityDescriptorW(rules.c_str(), SDDL_REVISION_1,
                                                              &descriptor, nullptr)) {
    return Fail(path + ": " + ReasonOf(::GetLastError()));
  }
  SECURITY_ATTRIBUTES security{sizeof security, descriptor, FALSE};
  // CreateDirectoryW fails when the name exists (also as a link), so a folder it makes is new.
  const bool made = ::CreateDirectoryW(Wide(path).c_str(), &security) != 0;
  const DWORD error = ::GetLastError();
  ::LocalFree(descriptor);
  if (made) return true;
  if (error == ERROR_ALREADY_EXISTS) return false;
  return Fail(path + ": " + ReasonOf(error));
}

Status RemoveTree(const std::string& path) {
  const std::wstring wide = Wide(path);
  std::optional<Attributes> attributes = AttributesOf(wide);
  if (!attributes) {
    if (IsMissing(::GetLastError())) return {};
    return FailWithError("remove", path);
  }
  return RemoveEntry(wide, *attributes);
}

bool IsOwnRealFolder(const std::string& path) {
  const std::wstring wide = Wide(path);
  std::optional<Attributes> attributes = AttributesOf(wide);
  if (!attributes || !IsFolder(*attributes) || IsLink(*attributes)) return false;
  Handle folder =
      Own(::CreateFileW(wide.c_str(), READ_CONTROL, kShareAll, nullptr, OPEN_EXISTING,
                        FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  std::optional<TokenUser> user = CurrentUser();
  if (!folder.Valid() || !user) return false;
  PSID owner = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (::GetSecurityInfo(Win(folder), SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr,
                        nullptr, nullptr, &descriptor) != ERROR_SUCCESS) {
    return false;
  }
  const bool own = ::EqualSid(owner, user->Sid()) != 0;
  ::LocalFree(descriptor);
  return own;
}

Result<Handle> CreateLocked(const Folder& folder, const std::string& name,
                            const std::string& shown) {
  // Shared for deleting, so that it can be renamed and, at the end, deleted while open.
  Handle lock =
      Own(::CreateFileW(Joined(folder.Path, name).c_str(), GENERIC_READ | GENERIC_WRITE | DELETE,
                        kShareAll, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!lock.Valid()) return FailWithError("create", shown);
  if (!LockWhole(lock, LOCKFILE_EXCLUSIVE_LOCK)) return FailWithError("lock", shown);
  return lock;
}

Handle TryLock(const std::string& path) {
  const std::wstring wide = Wide(path);
  std::optional<Attributes> attributes = AttributesOf(wide);
  if (!attributes || IsLink(*attributes) || IsFolder(*attributes)) return {};
  Handle lock = Own(::CreateFileW(wide.c_str(), GENERIC_READ | DELETE, kShareAll, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  if (!lock.Valid() || !LockWhole(lock, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY)) {
    return {};
  }
  return lock;
}

Result<std::optional<Handle>> OpenLockFile(const std::string& path) {
  const std::wstring wide = Wide(path);
  std::optional<Attributes> attributes = AttributesOf(wide);
  if (attributes && IsLink(*attributes)) {
    return Fail("open " + path + ": a link; the game does not write through links");
  }
  Handle file =
      Own(::CreateFileW(wide.c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll, nullptr, OPEN_ALWAYS,
                        FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  if (file.Valid()) return file;
  if (::GetLastError() != ERROR_ACCESS_DENIED && ::GetLastError() != ERROR_WRITE_PROTECT) {
    return FailWithError("open", path);
  }
  // LockFileEx needs no write access.
  file = Own(::CreateFileW(wide.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                           FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  if (file.Valid()) return file;
  if (IsMissing(::GetLastError())) return std::nullopt;
  return FailWithError("open", path);
}

Result<bool> LockNow(const Handle& lock, const std::string& shown) {
  if (LockWhole(lock, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY)) return true;
  if (::GetLastError() == ERROR_LOCK_VIOLATION) return false;
  return FailWithError("lock", shown);
}

void ReleaseForRemoval(Handle& lock) {
  if (!lock.Valid()) return;
  FILE_DISPOSITION_INFO remove{TRUE};
  ::SetFileInformationByHandle(Win(lock), FileDispositionInfo, &remove, sizeof remove);
  (void)lock.Close("the lock file");
}

}  // namespace ulmix::native
