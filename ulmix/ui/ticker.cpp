/*
 * Turns animation requests into refreshes on a background thread, which alternates between one
 * wait and one tick until the wait returns true or a stop is requested.
 */
#include "ulmix/ui/ticker.h"

#include <utility>

namespace ulmix::ui {

RefreshTicker::RefreshTicker(std::atomic<bool>& animate, std::function<void()> refresh,
                             const QuitSignal& quit)
    : RefreshTicker(animate, std::move(refresh),
                    [&quit](std::stop_token stop, std::chrono::nanoseconds period) {
                      // `quit` is captured by reference, so it must outlive the ticker's thread.
                      return quit.WaitFor(period, std::move(stop));
                    }) {}

RefreshTicker::RefreshTicker(std::atomic<bool>& animate, std::function<void()> refresh,
                             WaitForTick wait)
    : animate_(animate),
      refresh_(std::move(refresh)),
      wait_(std::move(wait)),
      thread_([this](const std::stop_token& stop) { Run(stop); }) {}

void RefreshTicker::Join() {
  if (thread_.joinable()) {
    thread_.join();
  }
}

void RefreshTicker::Tick(std::atomic<bool>& animate, const std::function<void()>& refresh) {
  // The flag is cleared before refresh() runs, so a request made during the refresh is kept for
  // the next tick.
  if (animate.exchange(false)) {
    refresh();
  }
}

void RefreshTicker::Run(const std::stop_token& stop) {
  while (!wait_(stop, kPeriod) && !stop.stop_requested()) {
    Tick(animate_, refresh_);
  }
}

}  // namespace ulmix::ui
