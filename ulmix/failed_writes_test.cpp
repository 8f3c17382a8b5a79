#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "ulmix/files.h"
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

// A program that quit signals end at once (the extraction of the built-in files), ended
// while it fills a file: the signal still ends it, and the half-written temporary file is
// gone; a file already in place stays. Real signals, each in a child of its own.
TEST(QuitSignalsWhileWriting, TheFileBeingFilledIsRemovedAndTheSignalEndsTheProcess) {
  auto dir = Dir::CreateTemporary("quit_while_writing");
  ASSERT_TRUE(dir.has_value()) << dir.error().Message;
  const std::string folder = dir->Path();
  for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    SCOPED_TRACE(signal);
    EXPECT_EXIT(
        {
          // As a terminal starts the program; the test itself may run with some ignored.
          std::signal(signal, SIG_DFL);
          native::RemoveTemporaryFileOnQuitSignals();
          if (!WriteFileAtomically(folder, "placed.png", "placed")) std::_Exit(2);
          auto opened = native::OpenFolder(folder);
          if (!opened) std::_Exit(2);
          auto filling = native::CreateFresh(*opened, "star.png.7.tmp", "star.png.7.tmp");
          if (!filling || !native::WriteAll(*filling, "half", "star.png.7.tmp")) std::_Exit(2);
          std::raise(signal);
          std::_Exit(3);
        },
        testing::KilledBySignal(signal), "");
    EXPECT_FALSE(std::filesystem::exists(folder + "/star.png.7.tmp"));
    EXPECT_EQ(ReadFile(folder + "/placed.png", 100).value_or(""), "placed");
  }
}

// A quit signal the program was started to ignore (nohup) stays ignored: the write goes on.
TEST(QuitSignalsWhileWriting, ASignalTheProcessWasStartedToIgnoreStaysIgnored) {
  auto dir = Dir::CreateTemporary("quit_while_writing");
  ASSERT_TRUE(dir.has_value()) << dir.error().Message;
  const std::string folder = dir->Path();
  EXPECT_EXIT(
      {
        std::signal(SIGHUP, SIG_IGN);
        native::RemoveTemporaryFileOnQuitSignals();
        auto opened = native::OpenFolder(folder);
        if (!opened) std::_Exit(2);
        auto filling = native::CreateFresh(*opened, "star.png.7.tmp", "star.png.7.tmp");
        if (!filling) std::_Exit(2);
        std::raise(SIGHUP);
        std::_Exit(3);
      },
      testing::ExitedWithCode(3), "");
  EXPECT_TRUE(std::filesystem::exists(folder + "/star.png.7.tmp"));
}

}  // namespace
}  // namespace ulmix
