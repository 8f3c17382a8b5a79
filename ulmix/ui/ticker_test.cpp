#include "ulmix/ui/ticker.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <vector>

namespace ulmix::ui {
namespace {

using namespace std::chrono_literals;

// Stands in for the passing of time: the ticker waits in it, and the test lets one period
// pass at a time, returning only when the ticker has finished that tick.
class TickGate {
 public:
  RefreshTicker::WaitForTick Wait() {
    return [this](std::stop_token, std::chrono::nanoseconds period) { return Wait(period); };
  }

  // The first wait makes sure the ticker is at the gate, the second that it has come back. From
  // entered_ 1 and granted_ 0, the grant makes granted_ 1; the ticker ticks and enters again, and
  // entered_ 2 lets this return with the tick done.
  void PassOnePeriod() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return entered_ > granted_; });
    ++granted_;
    changed_.notify_all();
    changed_.wait(lock, [this] { return entered_ > granted_; });
  }

  void End() {
    std::lock_guard lock(mutex_);
    ended_ = true;
    changed_.notify_all();
  }

  std::vector<std::chrono::nanoseconds> Periods() {
    std::lock_guard lock(mutex_);
    return periods_;
  }

 private:
  bool Wait(std::chrono::nanoseconds period) {
    std::unique_lock lock(mutex_);
    periods_.push_back(period);
    const int ticket = entered_++;
    changed_.notify_all();
    changed_.wait(lock, [&] { return granted_ > ticket || ended_; });
    return granted_ <= ticket;
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  int entered_ = 0;
  int granted_ = 0;
  bool ended_ = false;
  std::vector<std::chrono::nanoseconds> periods_;
};

// Set once on one thread, waited for on another. Not std::latch: the libstdc++ of
// mingw-w64's g++ 12 can lose the wake-up of its atomic waits (GCC bug 106183), which
// hangs the Windows build's test.
class Flag {
 public:
  void Set() {
    {
      std::lock_guard lock(mutex_);
      set_ = true;
    }
    changed_.notify_all();
  }
  void Wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return set_; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool set_ = false;
};

class RefreshTickerTest : public ::testing::Test {
 protected:
  std::function<void()> CountRefresh() {
    return [this] { refreshes_.fetch_add(1); };
  }

  std::atomic<bool> animate_{false};
  std::atomic<int> refreshes_{0};
};

TEST_F(RefreshTickerTest, RefreshesOncePerPeriodAndOnlyAfterAnimate) {
  TickGate gate;
  RefreshTicker ticker(animate_, CountRefresh(), gate.Wait());

  gate.PassOnePeriod();
  EXPECT_EQ(refreshes_.load(), 0) << "an idle screen costs no frames";

  animate_ = true;
  animate_ = true;
  animate_ = true;
  gate.PassOnePeriod();
  EXPECT_EQ(refreshes_.load(), 1) << "many requests within one period give one refresh";
  EXPECT_FALSE(animate_.load()) << "the tick takes the request";

  gate.PassOnePeriod();
  EXPECT_EQ(refreshes_.load(), 1);

  animate_ = true;
  gate.PassOnePeriod();
  EXPECT_EQ(refreshes_.load(), 2);

  gate.End();
  ticker.Join();
  for (auto period : gate.Periods()) {
    EXPECT_EQ(period, 30ms);
  }
}

TEST_F(RefreshTickerTest, EndsWithoutTickingWhenQuitIsRaisedFirst) {
  QuitSignal quit;
  quit.Raise();
  animate_ = true;
  RefreshTicker ticker(animate_, CountRefresh(), quit);
  ticker.Join();
  EXPECT_EQ(refreshes_.load(), 0);
  // The request is still there because the first wait already ended the loop, before any tick
  // could take it.
  EXPECT_TRUE(animate_.load());
}

// With a period of an hour the join only returns because raising the signal wakes the
// sleeping ticker; a ticker that slept its period out would hang the test.
TEST_F(RefreshTickerTest, RaisingQuitWakesASleepingTicker) {
  QuitSignal quit;
  Flag sleeping;
  RefreshTicker ticker(animate_, CountRefresh(),
                       [&](std::stop_token stop, std::chrono::nanoseconds) {
                         sleeping.Set();
                         return quit.WaitFor(std::chrono::hours(1), std::move(stop));
                       });
  animate_ = true;
  sleeping.Wait();
  quit.Raise();
  ticker.Join();
  EXPECT_EQ(refreshes_.load(), 0);
}

// The jthread's destructor requests a stop and joins; the token handed to WaitFor is what cuts the
// hour short.
TEST_F(RefreshTickerTest, DestroyingTheTickerEndsItWithoutQuit) {
  QuitSignal quit;
  {
    RefreshTicker ticker(animate_, CountRefresh(),
                         [&](std::stop_token stop, std::chrono::nanoseconds) {
                           return quit.WaitFor(std::chrono::hours(1), std::move(stop));
                         });
  }
  EXPECT_FALSE(quit.IsRaised());
}

TEST(QuitSignalTest, IsRaisedOnceAndNeverLowered) {
  QuitSignal quit;
  EXPECT_FALSE(quit.IsRaised());
  // False means that the time ran out without a raise.
  EXPECT_FALSE(quit.WaitFor(0ns));
  EXPECT_TRUE(quit.Raise());
  EXPECT_FALSE(quit.Raise()) << "a second raise has no effect";
  EXPECT_TRUE(quit.IsRaised());
  EXPECT_TRUE(quit.WaitFor(std::chrono::hours(1)));
}

}  // namespace
}  // namespace ulmix::ui
