/*
 * Sets up all seven XDG variables, runs the clean-up once over them and compares what the
 * environment then holds, so the cases also show that one variable's result does not disturb
 * another's.
 */
#include "app/xdg_environment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "tests/support/scoped_env.h"

namespace app {
namespace {

// Only POSIX systems have XDG folders; on Windows the environment stays as it is.
#if !defined(_WIN32)

using hexaloo_testing::ScopedEnv;

// Keeps an unset variable apart from an empty one, which the case of the empty XDG_STATE_HOME
// relies on.
std::optional<std::string> Env(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

TEST(DropRelativeXdgFolders, TakesOutWhatTheRulesIgnoreAndKeepsTheRest) {
  const struct {
    const char* Name;
    std::optional<std::string> Before;
    std::optional<std::string> After;
  } cases[] = {
      {"XDG_CONFIG_HOME", "relcfg", std::nullopt},
      {"XDG_DATA_HOME", "/home/player/.local/share", "/home/player/.local/share"},
      {"XDG_CACHE_HOME", "./cache", std::nullopt},
      {"XDG_STATE_HOME", "", std::nullopt},
      {"XDG_RUNTIME_DIR", std::nullopt, std::nullopt},
      {"XDG_CONFIG_DIRS", "/etc/xdg:rel:/opt/xdg:", "/etc/xdg:/opt/xdg"},
      {"XDG_DATA_DIRS", "share:more", std::nullopt},
  };
  // Optionals let the loop build each one in place with its own name and value, and keep them all
  // alive until the test ends.
  std::optional<ScopedEnv> set[std::size(cases)];
  for (std::size_t i = 0; i < std::size(cases); ++i) set[i].emplace(cases[i].Name, cases[i].Before);
  DropRelativeXdgFolders();
  for (const auto& c : cases) EXPECT_EQ(Env(c.Name), c.After) << c.Name;
}
#endif

}  // namespace
}  // namespace app
