// Links to folders made for real, for the tests of what the game does with them: a
// symbolic link on POSIX; on Windows a symbolic link or, where the user may not make one, a
// junction, and under Wine (whose Windows calls make neither) a Unix link, which Wine shows
// as a reparse point.
#pragma once

#include <filesystem>
#include <system_error>

#if defined(_WIN32)
#include <windows.h>
#include <winioctl.h>

#include <chrono>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>
#endif

namespace hexaloo_testing {

#if defined(_WIN32)
namespace links_detail {

inline bool IsReparsePoint(const std::filesystem::path& path) {
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

// A junction: the reparse data of a mount point, an NT path to the target.
inline bool MakeJunction(const std::filesystem::path& target, const std::filesystem::path& link) {
  if (!::CreateDirectoryW(link.c_str(), nullptr)) return false;
  HANDLE folder = ::CreateFileW(link.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  const std::wstring substitute = L"\\??\\" + std::filesystem::absolute(target).wstring();
  const std::size_t nameBytes = substitute.size() * sizeof(wchar_t);
  // Tag, data length, reserved; four offsets and lengths; both names with their NULs.
  std::vector<char> data(8 + 8 + nameBytes + 2 * sizeof(wchar_t));
  const auto put16 = [&data](std::size_t at, std::size_t value) {
    const auto word = static_cast<std::uint16_t>(value);
    std::memcpy(data.data() + at, &word, 2);
  };
  const DWORD tag = IO_REPARSE_TAG_MOUNT_POINT;
  std::memcpy(data.data(), &tag, 4);
  put16(4, data.size() - 8);
  put16(8, 0);
  put16(10, nameBytes);
  put16(12, nameBytes + sizeof(wchar_t));
  put16(14, 0);
  std::memcpy(data.data() + 16, substitute.data(), nameBytes);
  DWORD unused = 0;
  const bool made =
      folder != INVALID_HANDLE_VALUE &&
      ::DeviceIoControl(folder, FSCTL_SET_REPARSE_POINT, data.data(),
                        static_cast<DWORD>(data.size()), nullptr, 0, &unused, nullptr);
  if (folder != INVALID_HANDLE_VALUE) ::CloseHandle(folder);
  if (!made) ::RemoveDirectoryW(link.c_str());
  return made;
}

using UnixName = char*(__cdecl*)(const wchar_t*);

// Wine's own call that names a Windows path's Unix file; none on Windows itself.
inline UnixName WineUnixName() {
  return reinterpret_cast<UnixName>(reinterpret_cast<void*>(
      ::GetProcAddress(::GetModuleHandleW(L"kernel32"), "wine_get_unix_file_name")));
}

// Under Wine, a Unix program started like a Windows one: `command` with the Unix names of
// the paths after it. Wine gives no handle to wait on, so the caller waits for its effect.
inline bool RunUnix(std::wstring command, std::initializer_list<std::filesystem::path> paths) {
  UnixName unixName = WineUnixName();
  if (unixName == nullptr) return false;
  for (const std::filesystem::path& path : paths) {
    // The Unix name is UTF-8 text.
    char* name = unixName(std::filesystem::absolute(path).c_str());
    std::wstring wide(name != nullptr ? std::strlen(name) : 0, L'\0');
    wide.resize(static_cast<std::size_t>(
        ::MultiByteToWideChar(CP_UTF8, 0, name, static_cast<int>(wide.size()), wide.data(),
                              static_cast<int>(wide.size()))));
    command += L" \"" + wide + L"\"";
    ::HeapFree(::GetProcessHeap(), 0, name);
  }
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
    return false;
  }
  ::CloseHandle(process.hThread);
  ::CloseHandle(process.hProcess);
  return true;
}

template <typename Done>
bool WaitUntil(Done done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    ::SwitchToThread();
  }
  return true;
}

}  // namespace links_detail
#endif

// Makes `link` a link to the folder `target`; false where this system makes none.
inline bool MakeFolderLink(const std::filesystem::path& target, const std::filesystem::path& link) {
#if defined(_WIN32)
  using namespace links_detail;
  if (::CreateSymbolicLinkW(
          link.c_str(), std::filesystem::absolute(target).c_str(),
          SYMBOLIC_LINK_FLAG_DIRECTORY | SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE) &&
      IsReparsePoint(link)) {
    return true;
  }
  return MakeJunction(target, link) || (RunUnix(L"/bin/ln -s", {target, link}) &&
                                        WaitUntil([&] { return IsReparsePoint(link); }));
#else
  std::error_code ec;
  std::filesystem::create_directory_symlink(target, link, ec);
  return !ec;
#endif
}

// Whether the links MakeFolderLink makes are Wine's Unix links, which Windows' calls can
// neither follow nor remove: Wine takes a folder link for the folder it leads to.
inline bool FolderLinksAreWines() {
#if defined(_WIN32)
  return links_detail::WineUnixName() != nullptr;
#else
  return false;
#endif
}

// Removes a link that MakeFolderLink made, never what it leads to.
inline void RemoveFolderLink(const std::filesystem::path& link) {
#if defined(_WIN32)
  using namespace links_detail;
  // Wine's RemoveDirectoryW would remove the folder the link leads to, when it is empty.
  if (!FolderLinksAreWines()) {
    ::RemoveDirectoryW(link.c_str());
    return;
  }
  const auto gone = [&link] {
    return ::GetFileAttributesW(link.c_str()) == INVALID_FILE_ATTRIBUTES;
  };
  if (RunUnix(L"/bin/rm", {link})) WaitUntil(gone);
#else
  std::filesystem::remove(link);
#endif
}

}  // namespace hexaloo_testing
