// Windows only, and private to the file layer: where a symbolic link or a junction leads,
// read from the reparse data that FSCTL_GET_REPARSE_POINT gives.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>

namespace ulmix::native {

// The target stored in the reparse data: a symbolic link's as written (relative to the
// link's folder, or absolute), a junction's absolute path, either without the "\??\"
// prefix of NT paths. None for other reparse points (a cloud file's placeholder, say),
// which lead nowhere, and for data that is cut short or whose lengths do not fit.
std::optional<std::wstring> ReparseTarget(std::span<const std::byte> data);

}  // namespace ulmix::native
