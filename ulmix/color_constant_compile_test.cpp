// Compiled, not run, by the ColorConstantCompiles tests: with a good COLOR_TEXT it
// compiles, with one that HexColor refuses it must not.
#include "ulmix/color.h"

constexpr ulmix::Color kColor = ulmix::ColorConstant(COLOR_TEXT);

int main() {
  return kColor.A == 255 ? 0 : 1;
}
