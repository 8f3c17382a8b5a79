/*
 * Checks that handlers get identifiers in order, that each is called once per notification, and
 * that a handler may add others during one.
 */
#include "ulmix/events.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace ulmix {
namespace {

TEST(Events, NotifyWithoutHandlersCallsNothing) {
  Events events;
  EXPECT_FALSE(events.Notify(std::string("nobody")));
}

TEST(Events, EveryHandlerGetsTheValueOnceUnderItsOwnID) {
  Events events;
  std::vector<std::string> seen;
  std::vector<unsigned> ids;
  for (std::string name : {"a", "b", "c"}) {
    ids.push_back(events.AddHandler([&seen, name](const std::any& value) {
      // any_cast needs the exact type, so Notify is given a std::string and not a literal.
      seen.push_back(name + std::any_cast<std::string>(value));
    }));
  }
  EXPECT_EQ(ids, (std::vector<unsigned>{0, 1, 2}));
  EXPECT_TRUE(events.Notify(std::string("!")));
  // The calling order is not fixed, so the results are sorted first.
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(seen, (std::vector<std::string>{"a!", "b!", "c!"}));
}

TEST(Events, AHandlerMayRegisterAnotherWhileItRuns) {
  Events events;
  int late = 0;
  events.AddHandler([&](const std::any&) { events.AddHandler([&](const std::any&) { ++late; }); });
  events.Notify(1);
  EXPECT_EQ(late, 0);
  events.Notify(2);
  // The second notification calls the handler added by the first, while the one it adds itself
  // still waits.
  EXPECT_EQ(late, 1);
  // Identifiers keep counting: the first handler got 0, the two it added 1 and 2.
  EXPECT_EQ(events.AddHandler([](const std::any&) {}), 3u);
}

}  // namespace
}  // namespace ulmix
