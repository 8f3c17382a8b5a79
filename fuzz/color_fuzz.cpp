// Colour texts. HexColor reads colours that may come from outside the program (the
// program's own constants go through the same reader when it compiles, ColorConstant).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "ulmix/color.h"

namespace {

void CheckHexColor(std::string_view text) {
  auto color = ulmix::HexColor(text);
  if (!color) {
    FUZZ_CHECK(color.error().Message == "invalid color format");
    return;
  }
  FUZZ_CHECK(text.size() >= 6 && text.size() <= 12);
  char written[16];
  std::snprintf(written, sizeof written, "#%02X%02X%02X%02X", color->R, color->G, color->B,
                color->A);
  auto reread = ulmix::HexColor(written);
  FUZZ_CHECK(reread.has_value() && *reread == *color);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  CheckHexColor(text);
  return 0;
}
