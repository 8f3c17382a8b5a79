/*
 * Checks that Do runs actions in the order added and continues past a failing one, each appending
 * its letter to a shared string.
 */
#include "ulmix/actions.h"

#include <gtest/gtest.h>

#include <string>

namespace ulmix {
namespace {

TEST(Actions, RunAllInOrderWhateverTheyReport) {
  std::string trace;
  Actions actions;
  actions.Add(Err([&] { trace += "a"; }));
  actions.Add([&]() -> Status {
    trace += "b";
    return Fail("b failed");
  });
  actions.Add(Err([&] { trace += "c"; }));
  actions.Do();
  EXPECT_EQ(trace, "abc");
}

}  // namespace
}  // namespace ulmix
