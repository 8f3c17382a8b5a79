/*
 * Gives the shared colour reader's answer as a Result, with one message for every refusal.
 */
#include "ulmix/color.h"

namespace ulmix {

Result<Color> HexColor(std::string_view text) {
  std::optional<Color> color = color_text::Read(text);
  if (!color) return Fail("invalid color format");
  return *color;
}

}  // namespace ulmix
