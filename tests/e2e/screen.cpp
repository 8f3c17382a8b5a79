/*
 * Recognises the game's screens by counting the screenshot pixels that pass a colour test within a
 * rectangle of the window. The screen checks go through CountIn, which shifts window coordinates
 * to the window's place in the shot; ScoreLine does that shift itself.
 */
#include "tests/e2e/screen.h"

namespace e2e {

bool IsOrange(ulmix::Color c) {
  // kPrimary passes: 255 > 152 + 40 and 152 > 73 + 20.
  return c.R > 150 && c.R > c.G + 40 && c.G > c.B + 20;
}

bool IsYellow(ulmix::Color c) {
  return c.R > 200 && c.G > 180 && c.B < 120;
}

ColorMatch Exactly(ulmix::Color c) {
  return [c](ulmix::Color seen) { return seen == c; };
}

bool NotBackground(ulmix::Color c) {
  return c != kBackground;
}

int CountIn(const ulmix::Image& shot, int left, int top, int right, int bottom,
            const ColorMatch& match) {
  int n = 0;
  // The right and bottom edges are excluded, so halves split at row 384 share no pixel.
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      if (match(shot.ColorAt(kWindowX + x, kWindowY + y))) ++n;
    }
  }
  return n;
}

int CountInWindow(const ulmix::Image& shot, const ColorMatch& match) {
  return CountIn(shot, 0, 0, kWindowW, kWindowH, match);
}

bool IsMainMenu(const ulmix::Image& shot) {
  return CountIn(shot, 0, 0, kWindowW, kWindowH / 2, Exactly(kText)) > 200 &&
         CountIn(shot, 0, kWindowH / 2, kWindowW, kWindowH, Exactly(kPrimary)) > 50;
}

bool IsInfo(const ulmix::Image& shot) {
  return CountInWindow(shot, IsYellow) > 100 && CountInWindow(shot, Exactly(kPrimary)) == 0;
}

bool IsFreshCredits(const ulmix::Image& shot) {
  return CountIn(shot, 0, 0, kWindowW, kWindowH / 2, NotBackground) == 0;
}

bool IsLevel(const ulmix::Image& shot) {
  return CountInWindow(shot, IsOrange) > 50000;
}

bool ShowsPaused(const ulmix::Image& shot) {
  return CountIn(shot, 377, 290, 647, 384, Exactly(kText)) > 200;
}

bool ShowsHelp(const ulmix::Image& shot) {
  return CountIn(shot, 300, 690, 724, 745, Exactly(kSecondary)) > 100;
}

bool ShowsSpeaker(const ulmix::Image& shot) {
  return CountIn(shot, 0, 700, 100, kWindowH, Exactly(ulmix::Color{0x2A, 0x2A, 0x2A, 255})) > 500;
}

ScoreCells ScoreLine(const ulmix::Image& shot) {
  constexpr float kLeft = 763.83f;
  ScoreCells cells;
  for (float y = 550; y < 576; ++y) {
    // Truncation turns x into columns 763 to 791: the first 14 belong to the first cell, 777
    // onwards to the second.
    for (float x = kLeft; x < kLeft + 29; ++x) {
      const ulmix::Color c =
          shot.ColorAt(kWindowX + static_cast<int>(x), kWindowY + static_cast<int>(y));
      // All three channels must be bright: kText (239 each) counts, kPrimary with its blue of 73
      // does not.
      if (c.R < 200 || c.G < 200 || c.B < 200) continue;
      (x < kLeft + 14 ? cells.First : cells.Second) = true;
    }
  }
  return cells;
}

}  // namespace e2e
