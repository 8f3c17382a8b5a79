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

bool showsALitLink(const ulmix::Image& shot) {
  return countInWindow(shot, exactly(secondary)) > 50;
}

}  // namespace e2e
