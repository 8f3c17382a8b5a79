/*
 * Makes SIGHUP and SIGQUIT raise SIGTERM, and keeps their earlier actions in a file-wide array
 * until RestoreHangUp puts them back. QuitOnHangUp has to run once SDL's SIGTERM handler is in
 * place, because it does nothing while SIGTERM has its default action or is ignored.
 */
#include "ulmix/sdlui/hang_up.h"

#include <csignal>

#include <array>

namespace ulmix::sdlui {
namespace {

constexpr std::array<int, 2> kEndingSignals = {SIGHUP, SIGQUIT};

struct saved {
  struct sigaction action {};
  bool replaced = false;
};
std::array<saved, kEndingSignals.size()> previous;

void raiseTerm(int) {
  ::raise(SIGTERM);
}

// With SA_SIGINFO set the handler is in sa_sigaction, so sa_handler means nothing then.
bool isDefault(const struct sigaction& action) {
  return (action.sa_flags & SA_SIGINFO) == 0 && action.sa_handler == SIG_DFL;
}

}  // namespace

void QuitOnHangUp() {
  struct sigaction term {};
  if (::sigaction(SIGTERM, nullptr, &term) != 0 || isDefault(term) ||
      ((term.sa_flags & SA_SIGINFO) == 0 && term.sa_handler == SIG_IGN)) {
    return;
  }
  struct sigaction forward {};
  forward.sa_handler = raiseTerm;
  sigemptyset(&forward.sa_mask);
  for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
    saved& before = previous[i];
    // A signal already replaced is skipped, or a second call would save raiseTerm as the action to
    // restore.
    if (before.replaced || ::sigaction(kEndingSignals[i], nullptr, &before.action) != 0 ||
        !isDefault(before.action)) {
      continue;
    }
    before.replaced = ::sigaction(kEndingSignals[i], &forward, nullptr) == 0;
  }
}

void RestoreHangUp() {
  for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
    if (!previous[i].replaced) continue;
    ::sigaction(kEndingSignals[i], &previous[i].action, nullptr);
    previous[i].replaced = false;
  }
}

}  // namespace ulmix::sdlui
