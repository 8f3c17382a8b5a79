/*
 * Computes text sizes by arithmetic alone, from a count of code points and the metrics given at
 * construction, and reports the font's name to the ledger, if there is one, on destruction.
 */
#include "ulmix/ui/testing/fake_font.h"

#include <utility>

#include "ulmix/ui/testing/recording_renderer.h"

namespace ulmix::ui::testing {
namespace {

// The number of code points of a UTF-8 text (bytes that do not continue a sequence).
int CodePoints(const std::string& text) {
  int count = 0;
  for (unsigned char byte : text) {
    // Continuation bytes have the form 10xxxxxx, so the two bytes C3 A9 count once.
    if ((byte & 0xC0) != 0x80) ++count;
  }
  return count;
}

}  // namespace

FakeFont::FakeFont(std::string name, int size, float advance, float height,
                   std::shared_ptr<Ledger> ledger, float kerning)
    : name_(std::move(name)),
      size_(size),
      advance_(advance),
      height_(height),
      kerning_(kerning),
      ledger_(std::move(ledger)) {}

FakeFont::~FakeFont() {
  if (ledger_) ledger_->DestroyedFonts.push_back(name_);
}

geom::RectangleF32 FakeFont::Measure(const std::string& text) const {
  return geom::RectangleF32{{0, 0}, {WidthOf(text), height_}};
}

float FakeFont::WidthOf(const std::string& text) const {
  const int count = CodePoints(text);
  // Without this an empty text would measure kerning_ wide, as count - 1 is -1.
  if (count == 0) return 0;
  // Three code points at advance 8 and kerning 1 give 24 - 2 = 22.
  return advance_ * static_cast<float>(count) - kerning_ * static_cast<float>(count - 1);
}

}  // namespace ulmix::ui::testing
