/*
 * Checks the two steps that turn a stored window position into one to open at: the conversion from
 * float to int, and the choice between that place and the system's own. The second needs SDL
 * running, hence the fixture.
 */
#include "ulmix/sdlui/window_place.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ulmix/sdlui/sdl_fixture.h"

namespace ulmix::sdlui {
namespace {

// Truncation goes towards zero, so -0.7 gives 0. The lower limit -2^31 is itself an int, while
// 2^31 is one too many.
TEST(WindowCoordinate, TruncatesWhatFitsAnIntAndRefusesTheRest) {
  struct Case {
    float Stored;
    std::optional<int> Coordinate;
  } cases[] = {
      {-0.7f, 0},
      {20.2f, 20},
      {-300.0f, -300},
      {-2147483648.0f, std::numeric_limits<int>::min()},
      {2147483520.0f, 2147483520},  // the largest float below 2^31
      {2147483648.0f, std::nullopt},
      {3e9f, std::nullopt},
      {-3e9f, std::nullopt},
      {std::numeric_limits<float>::infinity(), std::nullopt},
      {std::nanf(""), std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(WindowCoordinate(c.Stored), c.Coordinate) << c.Stored;
}

// The dummy video driver has one display of 1024 x 768 at (0, 0).
using WindowPlaceTest = SdlFixture;

// With a width of 1024, x = -1000 leaves 24 columns on the display and is kept; x = -1024 leaves
// none.
TEST_F(WindowPlaceTest, APlaceOffEveryDisplayIsLeftToTheSystem) {
  struct Case {
    int X, Y;
    bool Kept;
  } cases[] = {
      {120, 80, true},
      {-300, 50, true},  // partly off the screen is where the player put it
      {-1000, 50, true},
      {-1024, 50, false},
      {1024, 0, false},
      {100000, -100000, false},
      {std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), false},
      {std::numeric_limits<int>::min(), 0, false},
  };
  for (const Case& c : cases) {
    SDL_Point place = WindowPlace(c.X, c.Y, 1024, 768);
    if (c.Kept) {
      EXPECT_EQ(place.x, c.X);
      EXPECT_EQ(place.y, c.Y);
    } else {
      // The macro looks at the marker bits only, so it accepts an undefined position whichever
      // display it names.
      EXPECT_TRUE(SDL_WINDOWPOS_ISUNDEFINED(place.x) && SDL_WINDOWPOS_ISUNDEFINED(place.y))
          << c.X << ", " << c.Y;
    }
  }
  SDL_Point system = WindowPlace(SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 10, 10);
  EXPECT_TRUE(SDL_WINDOWPOS_ISUNDEFINED(system.x));
}

}  // namespace
}  // namespace ulmix::sdlui
