#include "reparse_target.h"

#include <cstdint>
#include <cstring>
#include <string_view>

namespace ulmix::native {
namespace {

// The tags and the layout of REPARSE_DATA_BUFFER (ntifs.h, which user programs do not get):
// a header of tag, data length and a reserved word, then for both kinds four 16-bit
// offsets and lengths (in bytes) of the substitute and the print name in the path buffer;
// a symbolic link has a 32-bit word of flags before its path buffer.
constexpr std::uint32_t kTagJunction = 0xA0000003;
constexpr std::uint32_t kTagSymbolicLink = 0xA000000C;
constexpr std::size_t kHeaderBytes = 8;
constexpr std::size_t kNamesBytes = 8;

template <typename T>
std::optional<T> At(std::span<const std::byte> data, std::size_t offset) {
  if (offset + sizeof(T) > data.size()) return std::nullopt;
  T value;
  std::memcpy(&value, data.data() + offset, sizeof(T));
  return value;
}

// A name of the path buffer, which starts at `buffer`.
std::optional<std::wstring> Name(std::span<const std::byte> data, std::size_t buffer,
                                 std::size_t nameOffset, std::size_t nameBytes) {
  if (nameBytes % 2 != 0 || buffer + nameOffset + nameBytes > data.size()) return std::nullopt;
  std::wstring name(nameBytes / 2, L'\0');
  for (std::size_t i = 0; i < name.size(); ++i) {
    name[i] = static_cast<wchar_t>(*At<std::uint16_t>(data, buffer + nameOffset + 2 * i));
  }
  return name;
}

std::wstring WithoutNtPrefix(std::wstring path) {
  constexpr std::wstring_view kNtPrefix = L"\\??\\";
  if (path.starts_with(kNtPrefix)) path.erase(0, kNtPrefix.size());
  return path;
}

}  // namespace

std::optional<std::wstring> ReparseTarget(std::span<const std::byte> data) {
  const auto tag = At<std::uint32_t>(data, 0);
  const auto length = At<std::uint16_t>(data, 4);
  if (!tag || !length || kHeaderBytes + *length > data.size()) return std::nullopt;
  std::size_t buffer = kHeaderBytes + kNamesBytes;
  if (*tag == kTagSymbolicLink) {
    buffer += 4;
  } else if (*tag != kTagJunction) {
    return std::nullopt;
  }
  data = data.first(kHeaderBytes + *length);
  const auto substituteOffset = At<std::uint16_t>(data, kHeaderBytes);
  const auto substituteBytes = At<std::uint16_t>(data, kHeaderBytes + 2);
  const auto printOffset = At<std::uint16_t>(data, kHeaderBytes + 4);
  const auto printBytes = At<std::uint16_t>(data, kHeaderBytes + 6);
  if (!substituteOffset || !substituteBytes || !printOffset || !printBytes) return std::nullopt;
  // The print name is the path as the user wrote it; where a tool left it empty, the
  // substitute name is the same path in the NT form.
  std::optional<std::wstring> print = Name(data, buffer, *printOffset, *printBytes);
  if (print && !print->empty()) return WithoutNtPrefix(*print);
  std::optional<std::wstring> substitute = Name(data, buffer, *substituteOffset, *substituteBytes);
  if (!substitute || substitute->empty()) return std::nullopt;
  return WithoutNtPrefix(*substitute);
}

}  // namespace ulmix::native
