/*
 * Feeds runs of stick positions to StickPushes and compares the pushes that come out, written as
 * letters. Each run starts with a fresh stick, so no held direction carries over from one case to
 * the next.
 */
#include "ulmix/sdlui/stick_pushes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ulmix::sdlui {
namespace {

using Axis = StickPushes::Axis;

// One report of a single axis; the other axis keeps its last value.
struct Position {
  Axis Along;
  std::int16_t Value;
};

// The pushes of a run of stick positions, as the letters U L D R.
std::string PushesOf(const std::vector<Position>& run) {
  StickPushes stick;
  std::string pushes;
  for (const Position& p : run) {
    // The letters follow the order of the enum's values: Up, Left, Down, Right.
    if (auto push = stick.Move(p.Along, p.Value)) pushes += "ULDR"[std::to_underlying(*push)];
  }
  return pushes;
}

TEST(StickPushes, OnePushPerLeanOutOfTheMiddle) {
  const struct {
    const char* What;
    std::vector<Position> Run;
    std::string Pushes;
  } cases[] = {
      {"each direction",
       {{Axis::Y, -20000},
        {Axis::Y, 0},
        {Axis::X, -20000},
        {Axis::X, 0},
        {Axis::Y, 20000},
        {Axis::Y, 0},
        {Axis::X, 32767},
        {Axis::X, 0}},
       "ULDR"},
      {"the full range", {{Axis::X, -32768}, {Axis::X, 0}, {Axis::Y, 32767}}, "LD"},
      {"within the dead zone", {{Axis::X, 15999}, {Axis::Y, -15999}, {Axis::X, -12000}}, ""},
      {"held and pressed further", {{Axis::X, 17000}, {Axis::X, 25000}, {Axis::X, 32767}}, "R"},
      {"drifting back but still held",
       {{Axis::Y, 20000}, {Axis::Y, 9000}, {Axis::Y, 20000}, {Axis::Y, 8000}, {Axis::Y, 30000}},
       "D"},
      {"back to the middle and out again",
       {{Axis::Y, 20000}, {Axis::Y, 7999}, {Axis::Y, 20000}},
       "DD"},
      {"leaning on both axes takes the stronger",
       {{Axis::X, 12000},
        {Axis::Y, -25000},
        {Axis::X, 0},
        {Axis::Y, 0},
        {Axis::Y, -12000},
        {Axis::X, 20000}},
       "UR"},
      {"rolling round to another direction",
       {{Axis::Y, -30000}, {Axis::X, -30000}, {Axis::Y, 0}},
       "UL"},
      {"a lean exactly between two directions goes up or down",
       {{Axis::Y, -20000}, {Axis::X, 20000}, {Axis::Y, 20000}},
       "UD"},
  };
  // The limits are exact: 15999 does not push, 8000 still holds and 7999 releases. In the rolling
  // case X at -30000 is ignored while Up is held; Y at 0 then releases Up, and the same call
  // pushes Left.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    EXPECT_EQ(PushesOf(c.Run), c.Pushes);
  }
}

}  // namespace
}  // namespace ulmix::sdlui
