// The game with a gamepad that the test works: SDL's virtual joystick with the standard
// controller layout, driven by lines read from descriptor 3.
//
//   plug                 plugs the pad in
//   unplug               unplugs it
//   button NAME 1|0      presses or releases a button (SDL's names: a, b, back, start, dpup, ...)
//   axis NAME VALUE      moves an axis (leftx, lefty, ...) to -32768 .. 32767
//   start                (only before the game) starts the game; commands before it are
//                        carried out before SDL opens the window, so a pad plugged in
//                        then is there at the start
//
// Each command is written back on standard output once carried out ("done plug", or
// "failed ..."), so that the test knows the game has seen the change before it looks at
// the screen.
#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/entry.h"
#include "ulmix/sdlui/testing/virtual_pad.h"

namespace {

constexpr int kCommandFd = 3;

// Waits up to half a minute for `seen` to hold.
bool Soon(const std::function<bool()>& seen) {
  for (int waited = 0; waited < 30000; waited += 10) {
    if (seen()) return true;
    SDL_Delay(10);
  }
  return false;
}

// The pad the commands work. The game opens the pad on its own thread when it sees it
// arrive, and sees a change only when it next looks at the joysticks: each change waits
// for the first and is done once the game's controller shows it, so that a press and
// release in a row cannot pass unseen.
class PadDriver {
 public:
  bool Do(const std::string& line) {
    std::istringstream words(line);
    std::string verb, name;
    int value = 0;
    words >> verb >> name >> value;
    if (verb == "plug") {
      pad_.emplace();
      return pad_->Plugged();
    }
    if (verb == "unplug") return pad_ && pad_->Unplug();
    SDL_GameController* game = OpenedByTheGame();
    if (game == nullptr) return false;
    if (verb == "button") {
      auto button = SDL_GameControllerGetButtonFromString(name.c_str());
      return pad_->Button(button, value != 0) &&
             Soon([&] { return SDL_GameControllerGetButton(game, button) == value; });
    }
    if (verb == "axis") {
      auto axis = SDL_GameControllerGetAxisFromString(name.c_str());
      return pad_->Axis(axis, static_cast<Sint16>(value)) &&
             Soon([&] { return SDL_GameControllerGetAxis(game, axis) == value; });
    }
    return false;
  }

 private:
  SDL_GameController* OpenedByTheGame() const {
    if (!pad_ || !pad_->Plugged()) return nullptr;
    Soon([&] { return SDL_GameControllerFromInstanceID(pad_->Id()) != nullptr; });
    return SDL_GameControllerFromInstanceID(pad_->Id());
  }

  std::optional<ulmix::sdlui::testing::VirtualPad> pad_;
};

// One line from the command descriptor; none at its end.
std::optional<std::string> ReadLine() {
  std::string line;
  char c;
  while (::read(kCommandFd, &c, 1) == 1) {
    if (c == '\n') return line;
    line += c;
  }
  if (line.empty()) return std::nullopt;
  return line;
}

void CarryOut(PadDriver& pad, const std::string& line) {
  std::printf("%s %s\n", pad.Do(line) ? "done" : "failed", line.c_str());
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  // The joystick subsystem is up before the game starts SDL (and stays until the game
  // ends SDL), so that a pad can be plugged in before the window opens.
  if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) {
    std::fprintf(stderr, "%s\n", SDL_GetError());
    return 1;
  }
  static PadDriver pad;
  for (std::optional<std::string> line = ReadLine(); line && *line != "start"; line = ReadLine()) {
    CarryOut(pad, *line);
  }
  std::thread([] {
    while (std::optional<std::string> command = ReadLine()) CarryOut(pad, *command);
  }).detach();
  std::vector<std::string> args(argv + 1, argv + argc);
  return app::Main(args);
}
