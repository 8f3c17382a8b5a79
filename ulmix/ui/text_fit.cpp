/*
 * Shortens text to a width by handing FindOptimalFit a predicate that measures one candidate cut.
 * The search relies on longer cuts never measuring narrower.
 */
#include "ulmix/ui/text_fit.h"

#include "ulmix/ui/font.h"

namespace ulmix::ui {

int FindOptimalFit(int n, const std::function<bool(int)>& fits) {
  if (n < 0 || fits(n)) {
    return n;
  }
  int lo = 0;
  int hi = n;
  while (lo != hi) {
    // Rounded up so that mid exceeds lo; with lo 3 and hi 4, a fitting mid of 3 would loop
    // forever.
    const int mid = (lo + hi + 1) / 2;
    if (fits(mid)) {
      lo = mid;
    } else {
      hi = mid - 1;
    }
  }
  if (lo > 0) {
    return lo;
  }
  // The loop never tries 0, as mid is at least 1.
  return fits(0) ? 0 : -1;
}

std::vector<int> FindSpaces(std::string_view text) {
  std::vector<int> spaces;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == ' ') {
      spaces.push_back(static_cast<int>(i));
    }
  }
  return spaces;
}

std::string FitTextEllipsis(Font& font, const std::string& text, float width) {
  if (width >= font.WidthOf(text)) {
    return text;
  }
  // Negative when "..." is too wide, so even the empty prefix fails and n is -1.
  const float room = width - font.WidthOf("...");
  const int n = FindOptimalFit(static_cast<int>(text.size()), [&](int i) {
    return room >= font.WidthOf(text.substr(0, static_cast<std::size_t>(i)));
  });
  if (n == -1) {
    return "";
  }
  return text.substr(0, static_cast<std::size_t>(n)) + "...";
}

std::string FitTextWord(Font& font, const std::string& text, float width) {
  if (width > font.WidthOf(text)) {
    return text;
  }
  const std::vector<int> spaces = FindSpaces(text);
  const auto wordsBefore = [&](int i) {
    return text.substr(0, static_cast<std::size_t>(spaces[static_cast<std::size_t>(i)]));
  };
  // Without spaces this passes -1, which returns before the predicate could index the empty
  // vector.
  const int n = FindOptimalFit(static_cast<int>(spaces.size()) - 1,
                               [&](int i) { return width >= font.WidthOf(wordsBefore(i)); });
  if (n == -1) {
    return text;
  }
  return wordsBefore(n);
}

}  // namespace ulmix::ui
