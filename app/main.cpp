#include <SDL_main.h>

#include <string>
#include <vector>

#include "app/entry.h"

// On Windows SDL's entry point (SDL2main's WinMain) starts the program and calls this as
// SDL_main, with the command line in UTF-8; elsewhere it is the program's own main.
int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return app::Main(args);
}
