// The main of every unit-test program: the tests run SDL headless unless the caller chose
// otherwise.
#include <gtest/gtest.h>

#include "tests/support/headless_sdl.h"

int main(int argc, char** argv) {
  hexaloo_testing::UseHeadlessSdl();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
