#pragma once

#include <cstdint>

#include "geom/rectangle.h"
#include "ulmix/ui/renderer.h"
#include "ulmix/ui/style.h"

namespace app {

// The loudness of a volume step from 0 to game::kMaxVolume as a gain of the sound: none at
// 0, the sounds as made at the top, and 3 dB less for every step below it, so that each
// step sounds as much quieter as the last.
float VolumeGain(std::int64_t volume);

// A small speaker in the window's lower left corner with ten bars beside it, as many lit as
// the volume has steps, and a cross over its sound when `muted`. Drawn of opaque whole-pixel
// rectangles only, in units that grow with the window as its text does: drawn again
// over itself it gives the same pixels, so a frame drawn over the last one may draw it
// again without putting back what was under it. The rectangle it covers.
geom::RectangleF32 DrawSpeakerMark(ulmix::ui::Renderer& renderer, geom::RectangleF32 window,
                                   std::int64_t volume, bool muted,
                                   const ulmix::ui::Palette& palette);

}  // namespace app
