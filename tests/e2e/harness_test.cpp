/*
 * Checks the helpers that run programs and X servers, without starting the game, so a failure here
 * points at the harness. Child processes are run to completion, past a timeout and from a missing
 * path; then real Xvfb servers are started and their screens read through Desktop. Each test makes
 * its own processes and sessions and shares no state with the others.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "tests/e2e/process.h"
#include "tests/e2e/scratch.h"
#include "tests/e2e/x11.h"
#include "tests/e2e/xvfb.h"

namespace e2e {
namespace {

using namespace std::chrono_literals;

TEST(Harness, ProcessesReportStatusOutputEnvironmentAndFolder) {
  Scratch scratch;
  Command command;
  command.Argv = {"sh", "-c", "pwd; echo \"$GREETING\"; echo oops >&2; exit 3"};
  command.Env.Set("GREETING", "hello");
  command.WorkingDir = scratch.Work().string();
  auto result = RunProcess(command, 20s);
  ASSERT_TRUE(result.has_value()) << result.error().Message;
  EXPECT_EQ(result->ExitStatus, 3);
  EXPECT_EQ(result->Stdout, scratch.Work().string() + "\nhello\n");
  EXPECT_EQ(result->Stderr, "oops\n");
}

TEST(Harness, ProcessesThatOutliveTheirTimeoutAreKilled) {
  Command command;
  command.Argv = {"sleep", "60"};
  auto process = Process::Start(command);
  ASSERT_TRUE(process.has_value());
  // The wait that times out also kills the child, so the second wait finds it ended by SIGKILL:
  // 128 + 9 = 137.
  EXPECT_FALSE(process->Wait(100ms).has_value());
  auto status = process->Wait(100ms);
  ASSERT_TRUE(status.has_value());
  EXPECT_EQ(*status, 128 + 9);
}

TEST(Harness, MissingProgramsFailToStart) {
  Command command;
  command.Argv = {"/nonexistent/program"};
  // A program that cannot be executed is an error from Start itself, not an exit status to wait
  // for.
  EXPECT_FALSE(Process::Start(command).has_value());
}

TEST(Harness, XvfbSessionsGetTheirOwnDisplays) {
  auto first = XvfbSession::Start(640, 480);
  ASSERT_TRUE(first.has_value()) << first.error().Message;
  // The first server is still running here, so the second must pick another display; its different
  // size shows which one the screenshot came from.
  auto second = XvfbSession::Start(320, 200);
  ASSERT_TRUE(second.has_value()) << second.error().Message;
  EXPECT_NE((*first)->Display(), (*second)->Display());

  auto shot = Desktop(**second).Screenshot();
  ASSERT_TRUE(shot.has_value()) << shot.error().Message;
  EXPECT_EQ(shot->Width, 320);
  EXPECT_EQ(shot->Height, 200);
}

TEST(Harness, ScreenAreasAreTheScreenshotsPixelsAndMustLieOnTheScreen) {
  auto session = XvfbSession::Start(320, 200);
  ASSERT_TRUE(session.has_value()) << session.error().Message;
  Desktop desktop(**session);
  auto shot = desktop.Screenshot();
  ASSERT_TRUE(shot.has_value()) << shot.error().Message;
  // This area ends exactly at the bottom-right corner: 300 + 20 = 320 and 190 + 10 = 200.
  auto area = desktop.ScreenArea(300, 190, 20, 10);
  ASSERT_TRUE(area.has_value()) << area.error().Message;
  ASSERT_EQ(area->Width, 20);
  ASSERT_EQ(area->Height, 10);
  for (int y = 0; y < area->Height; ++y) {
    for (int x = 0; x < area->Width; ++x) {
      EXPECT_EQ(area->ColorAt(x, y), shot->ColorAt(300 + x, 190 + y)) << x << ", " << y;
    }
  }
  // One column too many (300 + 21 = 321), a negative origin and an empty width are refused, not
  // clipped.
  EXPECT_FALSE(desktop.ScreenArea(300, 190, 21, 10).has_value());
  EXPECT_FALSE(desktop.ScreenArea(-1, 0, 10, 10).has_value());
  EXPECT_FALSE(desktop.ScreenArea(0, 0, 0, 10).has_value());
}

}  // namespace
}  // namespace e2e
