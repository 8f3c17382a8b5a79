/*
 * Turns UTF-8 bytes into code points. decodeUtf8 calls decodeOne on what is left of the text and
 * drops the bytes it reports as used; that is at least one each time, so the loop ends on any
 * input.
 */
#include "ulmix/sdlui/utf8.h"

#include <cstddef>

namespace ulmix::sdlui {
namespace {

constexpr char32_t replacement = 0xFFFD;

struct Decoded {
  char32_t codePoint;
  std::size_t length;
};

bool isContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// One code point from the start of `text`; an ill-formed sequence (truncated, overlong, a
// surrogate or beyond U+10FFFF) consumes one byte and gives U+FFFD.
Decoded decodeOne(std::string_view text) {
  // The text must not be empty; decodeUtf8 checks that before each call.
  auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return {lead, 1};
  std::size_t length;
  char32_t codePoint;
  // The lowest code point that needs this length; a lower result is an overlong form, such as C0
  // AF, which gives 0x2F although 0x80 is the least for two bytes.
  char32_t smallest;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, codePoint = lead & 0x1F, smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, codePoint = lead & 0x0F, smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, codePoint = lead & 0x07, smallest = 0x10000;
  } else {
    return {replacement, 1};
  }
  if (text.size() < length) return {replacement, 1};
  for (std::size_t i = 1; i < length; ++i) {
    auto byte = static_cast<unsigned char>(text[i]);
    if (!isContinuation(byte)) return {replacement, 1};
    // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    codePoint = (codePoint << 6) | (byte & 0x3F);
  }
  bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
  if (codePoint < smallest || codePoint > 0x10FFFF || surrogate) return {replacement, 1};
  return {codePoint, length};
}

}  // namespace

std::vector<char32_t> decodeUtf8(std::string_view text) {
  std::vector<char32_t> codePoints;
  while (!text.empty()) {
    Decoded d = decodeOne(text);
    codePoints.push_back(d.codePoint);
    text.remove_prefix(d.length);
  }
  return codePoints;
}

}  // namespace ulmix::sdlui
