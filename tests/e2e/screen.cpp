/*
 * Tells the game's screens apart by counting pixels of certain colours instead of comparing whole
 * pictures. The checks hand a rectangle and a colour test to countIn, which adds the window's
 * origin to each point; scoreLine does the same in its own loop. A shot must therefore start at
 * the screen's corner, not the window's.
 */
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
  return c != kBackground;
}

// The right and bottom edges are exclusive, so areas split at kWindowH / 2 share no row.
int countIn(const ulmix::Image& shot, int left, int top, int right, int bottom,
            const ColorMatch& match) {
  int n = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      if (match(shot.ColorAt(kWindowX + x, kWindowY + y))) ++n;
    }
  }
  return n;
}

int countInWindow(const ulmix::Image& shot, const ColorMatch& match) {
  return countIn(shot, 0, 0, kWindowW, kWindowH, match);
}

bool isMainMenu(const ulmix::Image& shot) {
  return countIn(shot, 0, 0, kWindowW, kWindowH / 2, exactly(kText)) > 200 &&
         countIn(shot, 0, kWindowH / 2, kWindowW, kWindowH, exactly(kPrimary)) > 50;
}

bool isInfo(const ulmix::Image& shot) {
  return countInWindow(shot, isYellow) > 100 && countInWindow(shot, exactly(kPrimary)) == 0;
}

bool isFreshCredits(const ulmix::Image& shot) {
  return countIn(shot, 0, 0, kWindowW, kWindowH / 2, notBackground) == 0;
}

bool isLevel(const ulmix::Image& shot) {
  // kPrimary itself passes isOrange, so the amount decides: about 6% of the window's 786,432
  // pixels.
  return countInWindow(shot, isOrange) > 50000;
}

bool showsPaused(const ulmix::Image& shot) {
  return countIn(shot, 377, 290, 647, 384, exactly(kText)) > 200;
}

scoreCells scoreLine(const ulmix::Image& shot) {
  constexpr float kLeft = 763.83f;
  scoreCells cells;
  for (float y = 550; y < 576; ++y) {
    // Truncated to whole pixels, x covers columns 763 to 791: up to 776 counts as the first cell,
    // from 777 as the second.
    for (float x = kLeft; x < kLeft + 29; ++x) {
      const ulmix::Color c =
          shot.ColorAt(kWindowX + static_cast<int>(x), kWindowY + static_cast<int>(y));
      if (c.R < 200 || c.G < 200 || c.B < 200) continue;
      (x < kLeft + 14 ? cells.first : cells.second) = true;
    }
  }
  return cells;
}

}  // namespace e2e
