// Windows only, and private to the file layer (not among the headers ulmix publishes): the
// UTF-16 text Windows' wide calls take, made from the game's UTF-8 text and back.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace ulmix::native {

// clang-tidy's bugprone-suspicious-stringview-data-usage does not see that the size goes
// with the data.
// NOLINTBEGIN(bugprone-suspicious-stringview-data-usage)
inline std::wstring Wide(std::string_view text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int length = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), length);
  return wide;
}

inline std::string Narrow(std::wstring_view text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int length =
      ::WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
  std::string narrow(static_cast<std::size_t>(length), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text.data(), size, narrow.data(), length, nullptr, nullptr);
  return narrow;
}
// NOLINTEND(bugprone-suspicious-stringview-data-usage)

}  // namespace ulmix::native
