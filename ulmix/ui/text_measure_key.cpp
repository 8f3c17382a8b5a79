/*
 * Remembers the inputs of one measurement; until the first Set, nothing matches, not even empty
 * strings with width 0.
 */
#include "ulmix/ui/text_measure_key.h"

#include <bit>

namespace ulmix::ui {

bool TextMeasureKey::Matches(std::string_view font, std::string_view text, float width) const {
  // Compared by bits, an unchanged NaN width still matches.
  return set_ && width_ == std::bit_cast<std::uint32_t>(width) && font_ == font && text_ == text;
}

void TextMeasureKey::Set(std::string_view font, std::string_view text, float width) {
  set_ = true;
  font_ = font;
  text_ = text;
  width_ = std::bit_cast<std::uint32_t>(width);
}

}  // namespace ulmix::ui
