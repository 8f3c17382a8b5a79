#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "ulmix/native.h"

namespace ulmix {
namespace {

struct Outcome {
  // What the write to the pipe without a reader did: 'y' when it failed with EPIPE.
  char Write = 0;
  // How a shell started afterwards ended when it sent itself SIGPIPE.
  int Status = 0;
};

// In a child process: SIGPIPE as `before` leaves it, then the game's setting, a write to a
// pipe whose reader has gone, and a shell that sends itself SIGPIPE.
Outcome WriteToAClosedPipe(void (*before)(int)) {
  int report[2];
  EXPECT_EQ(::pipe2(report, O_CLOEXEC), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    std::signal(SIGPIPE, before);
    native::KeepFailedWritesFromEndingTheProcess();
    int closed[2];
    if (::pipe(closed) != 0) ::_exit(2);
    ::close(closed[0]);
    const char failed = ::write(closed[1], "x", 1) < 0 && errno == EPIPE ? 'y' : 'n';
    if (::write(report[1], &failed, 1) != 1) ::_exit(2);
    ::execl("/bin/sh", "sh", "-c", "kill -PIPE $$", nullptr);
    ::_exit(3);
  }
  ::close(report[1]);
  Outcome outcome;
  if (::read(report[0], &outcome.Write, 1) != 1) outcome.Write = 0;
  ::close(report[0]);
  ::waitpid(child, &outcome.Status, 0);
  return outcome;
}

// The write fails instead of ending the process, and a program it starts dies of SIGPIPE
// as any program does.
TEST(FailedWrites, AWriteToAPipeWithoutAReaderFailsAndStartedProgramsGetTheDefault) {
  const Outcome outcome = WriteToAClosedPipe(SIG_DFL);
  EXPECT_EQ(outcome.Write, 'y');
  EXPECT_TRUE(WIFSIGNALED(outcome.Status) && WTERMSIG(outcome.Status) == SIGPIPE) << outcome.Status;
}

TEST(FailedWrites, ASignalTheProcessWasStartedToIgnoreStaysIgnored) {
  const Outcome outcome = WriteToAClosedPipe(SIG_IGN);
  EXPECT_EQ(outcome.Write, 'y');
  EXPECT_TRUE(WIFEXITED(outcome.Status) && WEXITSTATUS(outcome.Status) == 0) << outcome.Status;
}

}  // namespace
}  // namespace ulmix
