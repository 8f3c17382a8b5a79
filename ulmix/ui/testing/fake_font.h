#pragma once

#include <memory>
#include <string>

#include "ulmix/ui/font.h"

namespace ulmix::ui::testing {

struct Ledger;

// A font with simple fixed metrics, so that text layout can be checked to the pixel: every
// code point is Advance pixels wide and every line Height pixels high; Kerning pixels come
// off between two neighbouring code points, as real fonts pull some pairs together.
class FakeFont final : public ui::Font {
 public:
  FakeFont(std::string name, int size, float advance, float height,
           std::shared_ptr<Ledger> ledger = nullptr, float kerning = 0);

  // Recorded as released in the ledger.
  ~FakeFont() override;

  float Height() const override { return height_; }
  geom::RectangleF32 Measure(const std::string& text) const override;
  float WidthOf(const std::string& text) const override;

  // The resource name and point size the font was opened with.
  const std::string& Name() const { return name_; }
  int Size() const { return size_; }

 private:
  std::string name_;
  int size_;
  float advance_;
  float height_;
  float kerning_;
  std::shared_ptr<Ledger> ledger_;
};

}  // namespace ulmix::ui::testing
