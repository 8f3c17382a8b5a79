#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ulmix {

// One character decoded from UTF-8 and the number of bytes it took. A byte that does not
// start a valid sequence decodes as U+FFFD and takes one byte, so decoding always moves on.
struct DecodedRune {
  char32_t Rune;
  std::size_t Length;
};

inline constexpr char32_t kReplacementRune = 0xFFFD;

// The first character of a non-empty text.
DecodedRune DecodeFirstRune(std::string_view text);
// The last character of a non-empty text.
DecodedRune DecodeLastRune(std::string_view text);

// The text when it has at most maxBytes bytes, else its first whole characters within
// maxBytes followed by "...": what a message may quote of outside text.
std::string Excerpt(std::string_view text, std::size_t maxBytes = 40);

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(char32_t rune);
std::string EncodeUtf8(std::u32string_view runes);

}  // namespace ulmix
