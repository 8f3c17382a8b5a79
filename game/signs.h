#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/direction.h"
#include "game/monster.h"
#include "geom/point.h"
#include "ulmix/image.h"

namespace game {

// The signs drawn over the game's pictures: the marks that tell the monsters' kinds apart
// without colour, and the arrows of the help. Each is a light shape with a dark rim on a
// transparent square as large as a sprite's frame, centred on it, so that it reads over
// any colour and in grey.

// The way a diagonal step goes on the screen (Y down), of unit length: 60 degrees from the
// row, as the tiles' centres lie.
geom::PointF StepVector(Direction d);

// A bar through the centre along `along`: the mark of the monster that walks one diagonal.
ulmix::Image BarMark(geom::PointF along);
// A ring: the mark of the monster that walks at random.
ulmix::Image RingMark();
// A chevron pointing along `towards`: the mark of the monster that chases the gnome.
ulmix::Image ChevronMark(geom::PointF towards);
// An arrow through the centre pointing along `towards`.
ulmix::Image ArrowSign(geom::PointF towards);

// A sign and the texture name the game registers it under.
struct Sign {
  std::string Name;
  ulmix::Image Image;
};
// Every sign of the game: the bars of the two diagonals, the ring, the chevrons in eight
// directions and the arrows of the four steps.
std::vector<Sign> GameSigns();

// The texture name of the mark for a monster of kind `type`; `diagonal` is the direction it
// keeps to (if it keeps to one), `towardsGnome` the way to the gnome on the screen.
std::string MarkName(MonsterType type, std::optional<Direction> diagonal,
                     geom::PointF towardsGnome);
// The texture name of the arrow of a step.
std::string ArrowName(Direction d);

}  // namespace game
