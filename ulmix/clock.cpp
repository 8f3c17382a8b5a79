#include "ulmix/clock.h"

namespace ulmix {
namespace {

class steadyClock final : public Clock {
 public:
  TimePoint Now() const override { return std::chrono::steady_clock::now(); }
};

}  // namespace

const Clock& SystemClock() {
  static const steadyClock clock;
  return clock;
}

}  // namespace ulmix
