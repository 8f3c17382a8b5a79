#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <stop_token>
#include <thread>

#include "ulmix/ui/quit_signal.h"

namespace ulmix::ui {

// The refresh ticker: a thread that, once per period, takes the animation request and
// posts one refresh for it. An idle screen therefore costs no frames, and an animating one
// gets at most one refresh per period however often it asks.
class RefreshTicker {
 public:
  static constexpr std::chrono::milliseconds kPeriod{30};

  // Sleeps for one period; true when the ticker must end instead of ticking.
  using WaitForTick = std::function<bool(std::stop_token stop, std::chrono::nanoseconds period)>;

  // Ticks every kPeriod until `quit` is raised; raising it wakes the thread at once.
  RefreshTicker(std::atomic<bool>& animate, std::function<void()> refresh, const QuitSignal& quit);
  // Ticks whenever `wait` returns false (tests drive the ticks by hand this way).
  RefreshTicker(std::atomic<bool>& animate, std::function<void()> refresh, WaitForTick wait);

  RefreshTicker(const RefreshTicker&) = delete;
  RefreshTicker& operator=(const RefreshTicker&) = delete;

  // Waits for the thread to end; it ends when its wait says so.
  void Join();

  // One tick: takes `animate` (read and cleared in one step) and, if it was set, refreshes.
  static void Tick(std::atomic<bool>& animate, const std::function<void()>& refresh);

 private:
  void Run(const std::stop_token& stop);

  std::atomic<bool>& animate_;
  std::function<void()> refresh_;
  WaitForTick wait_;
  std::jthread thread_;  // last, so that it starts after and ends before the rest
};

}  // namespace ulmix::ui
