#pragma once

#include "tests/support/scoped_env.h"

namespace hexaloo_testing {

// SDL without a display or sound device, drawing with its software renderer, unless the
// environment already chose otherwise: how the tests and benchmarks run SDL for real.
inline void UseHeadlessSdl() {
  SetVariable("SDL_VIDEODRIVER", "dummy", false);
  SetVariable("SDL_RENDER_DRIVER", "software", false);
  SetVariable("SDL_AUDIODRIVER", "dummy", false);
}

}  // namespace hexaloo_testing
