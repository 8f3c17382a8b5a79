#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "geom/point.h"
#include "tests/e2e/x11.h"
#include "ulmix/error.h"
#include "ulmix/image.h"

namespace e2e {

// A tile of the level's field, by column and row.
struct Tile {
  int X = 0, Y = 0;
  bool operator==(const Tile&) const = default;
};

// The middle of the gnome's beard over the field, in window coordinates; none when it
// does not show.
std::optional<geom::PointF32> Beard(const ulmix::Image& shot);

// "GAME OVER", "COMPLETED" or "PAUSED": the title font just above the window's middle.
bool Veiled(const ulmix::Image& shot);

// A player who goes for the nearest monster, or for the nearest star when none is left,
// until the game is lost: the one way to play a game to its end on purpose. It plays the
// game whose window is at the fixtures' place (kWindowX, kWindowY) on the desktop.
class LosingPlayer {
 public:
  LosingPlayer(const Desktop& desktop, std::string window)
      : desktop_(desktop), window_(std::move(window)) {}

  // From the main menu: starts a game and waits for the gnome on its first tile.
  ulmix::Status StartAGame(std::chrono::milliseconds timeout);
  // One turn: looks at the screen and types the step it calls for, or Enter after a
  // completed level. Once the game is lost, the veil with the new entry lit.
  ulmix::Result<std::optional<ulmix::Image>> Turn();

 private:
  // The tile the gnome stands on, from where its beard was on the first tile.
  std::optional<Tile> Gnome(const ulmix::Image& shot) const;
  // The step towards the nearest tile where a sprite of `match` stands; a step that was
  // refused last time (a hole's edge) is not tried again from the same tile.
  std::optional<std::string> StepTowards(const ulmix::Image& shot, Tile from,
                                         bool (*match)(ulmix::Color)) const;

  const Desktop& desktop_;
  std::string window_;
  geom::PointF32 offset_;
  std::optional<Tile> before_;
  std::string key_;
  Tile refusedFrom_;
  std::string refused_;
  int turn_ = 0;
};

// Lets the players take turns, one after the other, until every one has lost its game:
// the veils of their lost games in the players' order, or the error of the first that
// did not lose within `limit`.
ulmix::Result<std::vector<ulmix::Image>> PlayToTheEnd(const std::vector<LosingPlayer*>& players,
                                                      std::chrono::milliseconds limit);

}  // namespace e2e
