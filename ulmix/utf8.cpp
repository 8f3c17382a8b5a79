/*
 * Converts between UTF-8 bytes and code points. All decoding goes through DecodeFirstRune, which
 * checks a whole sequence before accepting it and otherwise gives up one byte, so the loops built
 * on it end on broken input too. Encoding picks the sequence length from the size of the code
 * point.
 */
#include "ulmix/utf8.h"

#include <cstdint>

namespace ulmix {

namespace {

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// The length of the sequence a lead byte announces; 0 for a byte that cannot lead.
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  // 0xC0 and 0xC1 could only begin overlong forms, and leads above 0xF4 only values beyond
  // U+10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

}  // namespace

DecodedRune DecodeFirstRune(std::string_view text) {
  auto lead = static_cast<unsigned char>(text[0]);
  std::size_t length = SequenceLength(lead);
  if (length == 0 || length > text.size()) return DecodedRune{kReplacementRune, 1};
  if (length == 1) return DecodedRune{lead, 1};
  // The shift leaves the lead's payload bits: for E3 80 80 the mask is 0x7F >> 3 = 0x0F, which
  // gives 3, and two continuations of six zero bits make it 0x3000.
  char32_t rune = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    auto byte = static_cast<unsigned char>(text[i]);
    if (!IsContinuation(byte)) return DecodedRune{kReplacementRune, 1};
    rune = (rune << 6) | (byte & 0x3F);
  }
  // Overlong forms and surrogates are not characters.
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  // kSmallest is indexed by length: E0 80 80 decodes to 0, below the 0x800 that three bytes must
  // reach, and is refused.
  if (rune < kSmallest[length] || rune > 0x10FFFF || (rune >= 0xD800 && rune <= 0xDFFF)) {
    return DecodedRune{kReplacementRune, 1};
  }
  return DecodedRune{rune, length};
}

DecodedRune DecodeLastRune(std::string_view text) {
  // Steps back over at most three continuation bytes, as no sequence is longer than four.
  std::size_t start = text.size() - 1;
  while (start > 0 && text.size() - start < 4 &&
         IsContinuation(static_cast<unsigned char>(text[start]))) {
    --start;
  }
  DecodedRune rune = DecodeFirstRune(text.substr(start));
  // The sequence found must end where the text ends. In "a" followed by 0x80 the search stops at
  // "a", whose length of 1 leaves the last byte over, so that byte alone is the replacement.
  if (start + rune.Length != text.size()) return DecodedRune{kReplacementRune, 1};
  return rune;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string runes;
  while (!text.empty()) {
    DecodedRune rune = DecodeFirstRune(text);
    runes.push_back(rune.Rune);
    text.remove_prefix(rune.Length);
  }
  return runes;
}

std::string EncodeUtf8(char32_t rune) {
  std::string out;
  if (rune < 0x80) {
    out.push_back(static_cast<char>(rune));
  } else if (rune < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (rune >> 6)));
    out.push_back(static_cast<char>(0x80 | (rune & 0x3F)));
  } else if (rune < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (rune >> 12)));
    out.push_back(static_cast<char>(0x80 | ((rune >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (rune & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (rune >> 18)));
    out.push_back(static_cast<char>(0x80 | ((rune >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((rune >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (rune & 0x3F)));
  }
  return out;
}

std::string EncodeUtf8(std::u32string_view runes) {
  std::string out;
  for (char32_t rune : runes) out += EncodeUtf8(rune);
  return out;
}

std::string Excerpt(std::string_view text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) return std::string(text);
  std::size_t end = 0;
  while (end < text.size()) {
    std::size_t next = end + DecodeFirstRune(text.substr(end)).Length;
    // Stops before a character that would cross the limit: two three-byte characters with maxBytes
    // 4 keep only the first. The dots are not counted in maxBytes.
    if (next > maxBytes) break;
    end = next;
  }
  return std::string(text.substr(0, end)) + "...";
}

}  // namespace ulmix
