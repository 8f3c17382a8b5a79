#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ulmix/error.h"

namespace ulmix {

// The value of hexadecimal digits, most significant first; the empty text is 0 and longer
// texts wrap around silently.
Result<std::int64_t> HexToInt(std::string_view text);
// HexToInt of each text in order; the first error instead of a list.
Result<std::vector<std::int64_t>> HexToInts(const std::vector<std::string>& texts);

}  // namespace ulmix
