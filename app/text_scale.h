#pragma once

namespace app {

// How much larger than at the start the game's text is drawn: in proportion to the side of
// the level's tiles, 1 at the 63 pixels they have in the window the game opens (1024 x 768),
// and kept between a quarter and four times that.
float TextScale(float tileSize);

// The text scale of a window of width x height pixels: that of a level's tiles in it.
float WindowTextScale(float width, float height);

}  // namespace app
