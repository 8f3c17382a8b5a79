#pragma once

#include <functional>

#include "ulmix/color.h"
#include "ulmix/image.h"

namespace e2e {

// Where the fixtures that read the game's screens put its window, and the window's size.
inline constexpr int kWindowX = 100, kWindowY = 80, kWindowW = 1024, kWindowH = 768;

// The game's palette as screenshots show it.
inline constexpr ulmix::Color kBackground{0x49, 0x49, 0x49, 255};
inline constexpr ulmix::Color kText{0xEF, 0xEF, 0xEF, 255};
inline constexpr ulmix::Color kPrimary{0xFF, 0x98, 0x49, 255};
inline constexpr ulmix::Color kSecondary{0x49, 0x9B, 0xFF, 255};

using ColorMatch = std::function<bool(ulmix::Color)>;

// Any shade of the field's orange: the lit tops, the base and the dark faces alike.
bool IsOrange(ulmix::Color c);
// The stars' yellow; nothing else the game shows is yellow.
bool IsYellow(ulmix::Color c);
ColorMatch Exactly(ulmix::Color c);
bool NotBackground(ulmix::Color c);

// Pixels of the window (window coordinates) in the rectangle that satisfy `match`.
int CountIn(const ulmix::Image& shot, int left, int top, int right, int bottom,
            const ColorMatch& match);
int CountInWindow(const ulmix::Image& shot, const ColorMatch& match);

// The title in the Text colour in the upper half, the chosen entry lit in Primary below it.
bool IsMainMenu(const ulmix::Image& shot);
// The info screen: the star of the legend, and no entry lit.
bool IsInfo(const ulmix::Image& shot);
// The credits right after opening: the lines are still below the window's upper half.
bool IsFreshCredits(const ulmix::Image& shot);
// The level screen: the orange field.
bool IsLevel(const ulmix::Image& shot);

// The level's pause veil: "PAUSED" in the title font, centred just above the window's
// middle.
bool ShowsPaused(const ulmix::Image& shot);
// The help over any screen: its closing line in Secondary, centred near the bottom.
bool ShowsHelp(const ulmix::Image& shot);
// The speaker mark's dark box in the window's lower left corner.
bool ShowsSpeaker(const ulmix::Image& shot);

// Which of the first two character cells of the level panel's score line glyphs cover
// (the score font is monospaced, 14 pixels a character): "0" fills the first, "-1" both.
struct ScoreCells {
  bool First = false;
  bool Second = false;
};
ScoreCells ScoreLine(const ulmix::Image& shot);

}  // namespace e2e
