/*
 * Routes SIGHUP and SIGQUIT into the SIGTERM handler already installed, if there is one, so
 * QuitOnHangUp must run after SDL has set its handler. The replaced actions are kept in `previous`
 * until RestoreHangUp puts them back.
 */
#include "ulmix/sdlui/hang_up.h"

#include <csignal>

#include <array>

namespace ulmix::sdlui {
namespace {

constexpr std::array<int, 2> kEndingSignals = {SIGHUP, SIGQUIT};

struct Saved {
  struct sigaction Action {};
  bool Replaced = false;
};
std::array<Saved, kEndingSignals.size()> previous;

void RaiseTerm(int) {
  ::raise(SIGTERM);
}

bool IsDefault(const struct sigaction& action) {
  // `sa_handler` holds a plain handler only when SA_SIGINFO is clear.
  return (action.sa_flags & SA_SIGINFO) == 0 && action.sa_handler == SIG_DFL;
}

}  // namespace

void QuitOnHangUp() {
  struct sigaction term {};
  if (::sigaction(SIGTERM, nullptr, &term) != 0 || IsDefault(term) ||
      ((term.sa_flags & SA_SIGINFO) == 0 && term.sa_handler == SIG_IGN)) {
    return;
  }
  struct sigaction forward {};
  forward.sa_handler = RaiseTerm;
  sigemptyset(&forward.sa_mask);
  for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
    Saved& before = previous[i];
    // `Replaced` is tested first: on a second call the query would overwrite the saved action with
    // RaiseTerm.
    if (before.Replaced || ::sigaction(kEndingSignals[i], nullptr, &before.Action) != 0 ||
        !IsDefault(before.Action)) {
      continue;
    }
    before.Replaced = ::sigaction(kEndingSignals[i], &forward, nullptr) == 0;
  }
}

void EndWithTheSession(SDL_Window*) {}

void RestoreHangUp() {
  for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
    if (!previous[i].Replaced) continue;
    ::sigaction(kEndingSignals[i], &previous[i].Action, nullptr);
    previous[i].Replaced = false;
  }
}

}  // namespace ulmix::sdlui
