/*
 * Tests what a handler list promises while a notification runs: the calls work from a copy taken
 * at the start, so adding handlers or destroying the list meanwhile does not disturb them.
 */
#include "ulmix/handler_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace ulmix {
namespace {

TEST(HandlerList, NotifyWithoutHandlersCallsNothing) {
  HandlerList<const std::string&> handlers;
  EXPECT_FALSE(handlers.Notify("nobody"));
}

TEST(HandlerList, EveryHandlerGetsTheArgumentsOnce) {
  HandlerList<const std::string&, int> handlers;
  std::vector<std::string> seen;
  for (std::string name : {"a", "b", "c"}) {
    handlers.AddHandler([&seen, name](const std::string& text, int count) {
      seen.push_back(name + text + std::to_string(count));
    });
  }
  EXPECT_TRUE(handlers.Notify("!", 7));
  // Sorting takes the order of calls out of the comparison, leaving only that each handler ran
  // once with both arguments.
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(seen, (std::vector<std::string>{"a!7", "b!7", "c!7"}));
}

TEST(HandlerList, AHandlerMayRegisterAnotherWhileItRuns) {
  HandlerList<int> handlers;
  int late = 0;
  handlers.AddHandler([&](int) { handlers.AddHandler([&](int) { ++late; }); });
  handlers.Notify(1);
  EXPECT_EQ(late, 0);
  // This call runs the handler added during the first one, and adds a third that waits in turn.
  handlers.Notify(2);
  EXPECT_EQ(late, 1);
}

// The first handler destroys the list; the notification goes on with the handlers it began
// with, each kept alive, with what it holds, until it has returned.
TEST(HandlerList, AHandlerMayDestroyTheListItRunsIn) {
  auto handlers = std::make_unique<HandlerList<int>>();
  auto held = std::make_shared<std::vector<int>>();
  std::weak_ptr<std::vector<int>> watch = held;
  int got = 0;
  handlers->AddHandler([&handlers](int) { handlers.reset(); });
  // Moving the pointer in makes the stored handler its only owner, so watch expires exactly when
  // that handler is destroyed.
  handlers->AddHandler([held = std::move(held), &got](int value) {
    held->push_back(value);
    got = held->back();
  });
  HandlerList<int>& list = *handlers;
  // The list is gone when this returns, so the reference must not be used again.
  EXPECT_TRUE(list.Notify(5));
  EXPECT_EQ(handlers, nullptr);
  EXPECT_EQ(got, 5);
  EXPECT_TRUE(watch.expired()) << "the handlers went with the list once the notification ended";
}

}  // namespace
}  // namespace ulmix
