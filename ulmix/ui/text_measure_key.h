#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ulmix::ui {

// What a text control's cached measurement was made for: font name, text and width. The
// measurement is made again only when one of them changes. The parts are kept apart and
// compared one by one, so that checking an unchanged key, several times in every frame,
// allocates nothing; widths are compared by their bits, so every distinct value counts.
class TextMeasureKey {
 public:
  bool Matches(std::string_view font, std::string_view text, float width) const;
  void Set(std::string_view font, std::string_view text, float width);

 private:
  bool set_ = false;
  std::string font_;
  std::string text_;
  std::uint32_t width_ = 0;
};

}  // namespace ulmix::ui
