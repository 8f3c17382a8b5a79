#pragma once

#include <cstdlib>

namespace hexaloo_testing {

// SDL without a display or sound device, drawing with its software renderer, unless the
// environment already chose otherwise: how the tests and benchmarks run SDL for real.
inline void UseHeadlessSdl() {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_RENDER_DRIVER", "software", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
}

}  // namespace hexaloo_testing
