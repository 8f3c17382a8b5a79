#include "tests/e2e/xvfb.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>

namespace e2e {
namespace {

constexpr int kStartTimeoutMs = 20000;

// Xvfb writes its display number and a line feed to the -displayfd descriptor once it
// accepts connections.
ulmix::Result<std::string> ReadDisplayNumber(int fd) {
  std::string number;
  for (;;) {
    pollfd ready{fd, POLLIN, 0};
    if (::poll(&ready, 1, kStartTimeoutMs) <= 0)
      return ulmix::Fail("Xvfb did not report a display");
    char c;
    ssize_t n = ::read(fd, &c, 1);
    if (n <= 0) return ulmix::Fail("Xvfb ended before it reported a display");
    if (c == '\n') return number;
    number += c;
  }
}

}  // namespace

ulmix::Result<std::unique_ptr<XvfbSession>> XvfbSession::Start(int width, int height) {
  int pipe[2];
  if (::pipe2(pipe, O_CLOEXEC) != 0) return ulmix::Fail("pipe for Xvfb failed");
  Command command;
  command.Argv = {
      "Xvfb",      "-displayfd", "3",
      "-screen",   "0",          std::to_string(width) + "x" + std::to_string(height) + "x24",
      "-nolisten", "tcp",        "-noreset"};
  command.PassFd = pipe[1];
  auto server = Process::Start(command);
  ::close(pipe[1]);
  if (!server) {
    ::close(pipe[0]);
    return ulmix::ErrorOf(server);
  }
  auto number = ReadDisplayNumber(pipe[0]);
  ::close(pipe[0]);
  if (!number) {
    return ulmix::Fail(number.error().Message + "\n" + server->Stderr());
  }
  return std::unique_ptr<XvfbSession>(new XvfbSession(std::move(*server), ":" + *number));
}

XvfbSession::~XvfbSession() {
  server_.Signal(SIGTERM);
  // Only reaps the server; one that outlives the wait is killed by the handle, and there
  // is nobody left to tell.
  (void)server_.Wait(std::chrono::seconds(10));
}

void XvfbSession::Kill() {
  server_.Signal(SIGKILL);
  (void)server_.Wait(std::chrono::seconds(10));
}

Environment XvfbSession::Env() const {
  Environment env = Environment::Inherited();
  env.Set("DISPLAY", display_).Unset("WAYLAND_DISPLAY").Unset("XAUTHORITY");
  return env;
}

}  // namespace e2e
