/*
 * Hands an address to SDL to open; a failure is only logged, not returned.
 */
#include "cmd/zolp2021/browser.h"

#include <SDL.h>

#include "ulmix/log.h"

namespace app {

void openBrowser(const std::string& address) {
  if (SDL_OpenURL(address.c_str()) != 0) {
    ulmix::Log("cannot open '" + address + "' in the browser: " + SDL_GetError());
  }
}

}  // namespace app
