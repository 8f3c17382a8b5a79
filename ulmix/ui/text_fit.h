#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ulmix::ui {

class Font;

// The largest i in 0..n for which `fits(i)` holds, for a `fits` that is true up to some
// index and false after it; -1 when not even fits(0) holds (n itself when n < 0). A binary
// search, so that text is measured a logarithmic number of times.
int FindOptimalFit(int n, const std::function<bool(int)>& fits);

// The byte offsets of every space in `text`, in order.
std::vector<int> FindSpaces(std::string_view text);

// `text` if it fits in `width`, else its longest prefix that fits followed by "...";
// the empty string when not even "..." fits. Prefixes are cut at bytes.
std::string FitTextEllipsis(Font& font, const std::string& text, float width);

// `text` if it is narrower than `width`, else the longest run of words (cut before a space)
// that fits; the whole text when it has no space or not even its first word fits.
std::string FitTextWord(Font& font, const std::string& text, float width);

}  // namespace ulmix::ui
