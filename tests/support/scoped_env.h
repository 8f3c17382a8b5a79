// An environment variable set or cleared for the length of a test, and put back after it.
#pragma once

#if defined(_WIN32)
// The text conversions alone: windows.h would rename the tests' own CopyFile and others.
#include <minwindef.h>
#include <stringapiset.h>
#endif

#include <cstdlib>
#include <optional>
#include <string>

namespace hexaloo_testing {

#if defined(_WIN32)
// Windows keeps the variables as UTF-16 text: the values, UTF-8 in the tests, are turned
// into it, and _wputenv_s changes both the C library's copy and the process's own.
inline std::wstring WideText(const std::string& text) {
  std::wstring wide(text.size(), L'\0');
  wide.resize(static_cast<std::size_t>(
      ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                            static_cast<int>(wide.size()))));
  return wide;
}

inline void SetVariable(const char* name, const std::string& value, bool replace = true) {
  if (!replace && std::getenv(name) != nullptr) return;
  ::_wputenv_s(WideText(name).c_str(), WideText(value).c_str());
}

inline void UnsetVariable(const char* name) {
  ::_wputenv_s(WideText(name).c_str(), L"");
}

inline std::optional<std::string> Variable(const char* name) {
  const wchar_t* found = ::_wgetenv(WideText(name).c_str());
  if (found == nullptr) return std::nullopt;
  const std::wstring value = found;
  std::string text(value.size() * 3, '\0');
  text.resize(static_cast<std::size_t>(
      ::WideCharToMultiByte(CP_UTF8, 0, value.data(), static_cast<int>(value.size()), text.data(),
                            static_cast<int>(text.size()), nullptr, nullptr)));
  return text;
}
#else
inline void SetVariable(const char* name, const std::string& value, bool replace = true) {
  ::setenv(name, value.c_str(), replace ? 1 : 0);
}

inline void UnsetVariable(const char* name) {
  ::unsetenv(name);
}

inline std::optional<std::string> Variable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}
#endif

// The variables that name the per-user configuration folder and the system's temporary
// folder, which tests point at folders of their own.
#if defined(_WIN32)
inline constexpr const char* kConfigHome = "APPDATA";
inline constexpr const char* kTempHome = "TMP";
#else
inline constexpr const char* kConfigHome = "XDG_CONFIG_HOME";
inline constexpr const char* kTempHome = "TMPDIR";
#endif

class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value)
      : name_(name), old_(Variable(name)) {
    if (value) {
      SetVariable(name, *value);
    } else {
      UnsetVariable(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      SetVariable(name_, *old_);
    } else {
      UnsetVariable(name_);
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

}  // namespace hexaloo_testing
