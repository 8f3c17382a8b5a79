// What Explorer and Windows read from hexaloo.exe before it runs: the gnome as its icon in
// every size, its version, and the manifest's DPI awareness and UTF-8 code page. The test
// program lies beside the game in the build.
#include <windows.h>
// After windows.h, which it builds on.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace app {
namespace {

std::filesystem::path Game() {
  std::wstring self(MAX_PATH, L'\0');
  self.resize(::GetModuleFileNameW(nullptr, self.data(), MAX_PATH));
  return std::filesystem::path(self).parent_path() / L"hexaloo.exe";
}

// The bytes of the resource, empty when the program has none.
std::string_view Resource(HMODULE program, LPCWSTR type, LPCWSTR name) {
  HRSRC found = ::FindResourceW(program, name, type);
  if (found == nullptr) return {};
  HGLOBAL loaded = ::LoadResource(program, found);
  return {static_cast<const char*>(::LockResource(loaded)), ::SizeofResource(program, found)};
}

TEST(WindowsResources, TheGameCarriesItsIconVersionAndManifest) {
  HMODULE program = ::LoadLibraryExW(Game().c_str(), nullptr,
                                     LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  ASSERT_NE(program, nullptr) << Game() << ": " << ::GetLastError();

  // The icon group (resource type 14): a header of three words, then an entry of 14 bytes per size,
  // the width first (0 for 256).
  std::string_view icons = Resource(program, MAKEINTRESOURCEW(14), MAKEINTRESOURCEW(1));
  ASSERT_GE(icons.size(), 6u);
  const unsigned count = static_cast<unsigned char>(icons[4]);
  ASSERT_EQ(icons.size(), 6u + 14u * count);
  std::vector<unsigned> widths;
  for (unsigned i = 0; i < count; ++i) {
    const unsigned width = static_cast<unsigned char>(icons[6 + 14 * i]);
    widths.push_back(width == 0 ? 256 : width);
  }
  EXPECT_EQ(widths, (std::vector<unsigned>{16, 24, 32, 48, 64, 128, 256}));

  // The manifest (resource type 24).
  std::string_view manifest = Resource(program, MAKEINTRESOURCEW(24), MAKEINTRESOURCEW(1));
  EXPECT_NE(manifest.find("<dpiAwareness"), std::string_view::npos) << manifest;
  EXPECT_NE(manifest.find("PerMonitorV2"), std::string_view::npos);
  EXPECT_NE(manifest.find("<activeCodePage"), std::string_view::npos);
  EXPECT_NE(manifest.find(">UTF-8<"), std::string_view::npos);
  ::FreeLibrary(program);

  // The version as Explorer's properties show it.
  const std::wstring path = Game().wstring();
  DWORD unused = 0;
  std::vector<char> version(::GetFileVersionInfoSizeW(path.c_str(), &unused));
  ASSERT_FALSE(version.empty());
  ASSERT_TRUE(
      ::GetFileVersionInfoW(path.c_str(), 0, static_cast<DWORD>(version.size()), version.data()));
  wchar_t* product = nullptr;
  UINT length = 0;
  ASSERT_TRUE(::VerQueryValueW(version.data(), L"\\StringFileInfo\\040904B0\\ProductVersion",
                               reinterpret_cast<void**>(&product), &length));
  EXPECT_EQ(std::wstring(product), L"" HEXALOO_VERSION);
  wchar_t* name = nullptr;
  ASSERT_TRUE(::VerQueryValueW(version.data(), L"\\StringFileInfo\\040904B0\\ProductName",
                               reinterpret_cast<void**>(&name), &length));
  EXPECT_EQ(std::wstring(name), L"Hexaloo");
}

}  // namespace
}  // namespace app
