#pragma once

#include <string_view>
#include <vector>

namespace ulmix::sdlui {

// The code points of UTF-8 text in order; every byte that does not begin a well-formed
// sequence gives U+FFFD.
std::vector<char32_t> decodeUtf8(std::string_view text);

}  // namespace ulmix::sdlui
