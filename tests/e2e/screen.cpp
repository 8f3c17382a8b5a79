#include "tests/e2e/screen.h"

namespace e2e {

bool isOrange(ulmix::Color c) {
  return c.R > 150 && c.R > c.G + 40 && c.G > c.B + 20;
}

bool isYellow(ulmix::Color c) {
  return c.R > 200 && c.G > 180 && c.B < 120;
}

ColorMatch exactly(ulmix::Color c) {
  return [c](ulmix::Color seen) { return seen == c; };
}

bool notBackground(ulmix::Color c) {
  return c != background;
}

int countIn(const ulmix::Image& shot, int left, int top, int right, int bottom,
            const ColorMatch& match) {
  int n = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      if (match(shot.ColorAt(windowX + x, windowY + y))) ++n;
    }
  }
  return n;
}

int countInWindow(const ulmix::Image& shot, const ColorMatch& match) {
  return countIn(shot, 0, 0, windowW, windowH, match);
}

bool isMainMenu(const ulmix::Image& shot) {
  return countIn(shot, 0, 0, windowW, windowH / 2, exactly(text)) > 200 &&
         countIn(shot, 0, windowH / 2, windowW, windowH, exactly(primary)) > 50;
}

bool isInfo(const ulmix::Image& shot) {
  return countInWindow(shot, isYellow) > 100 && countInWindow(shot, exactly(primary)) == 0;
}

bool isFreshCredits(const ulmix::Image& shot) {
  return countIn(shot, 0, 0, windowW, windowH / 2, notBackground) == 0;
}

bool isLevel(const ulmix::Image& shot) {
  return countInWindow(shot, isOrange) > 50000;
}

bool showsPaused(const ulmix::Image& shot) {
  return countIn(shot, 377, 290, 647, 384, exactly(text)) > 200;
}

scoreCells scoreLine(const ulmix::Image& shot) {
  constexpr float left = 763.83f;
  scoreCells cells;
  for (float y = 550; y < 576; ++y) {
    for (float x = left; x < left + 29; ++x) {
      const ulmix::Color c =
          shot.ColorAt(windowX + static_cast<int>(x), windowY + static_cast<int>(y));
      if (c.R < 200 || c.G < 200 || c.B < 200) continue;
      (x < left + 14 ? cells.first : cells.second) = true;
    }
  }
  return cells;
}

}  // namespace e2e
