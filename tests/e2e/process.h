#pragma once

#include <sys/types.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "ulmix/error.h"

namespace e2e {

// The environment a child process gets: this process's, with changes.
class Environment {
 public:
  // A copy of the current process's environment.
  static Environment Inherited();

  // The variable's value, empty when it is not set.
  std::string Get(const std::string& name) const;
  Environment& Set(const std::string& name, const std::string& value);
  Environment& Unset(const std::string& name);
  std::vector<std::string> Entries() const;

 private:
  std::map<std::string, std::string> vars_;
};

struct Command {
  std::vector<std::string> Argv;  // Argv[0] is looked up in PATH when it has no slash
  Environment Env = Environment::Inherited();
  std::string WorkingDir;  // empty: the current one
  int PassFd = -1;         // when set, the child gets this descriptor as its fd 3
  int StderrFd = -1;       // when set, the child's standard error (Stderr() is then empty)
};

// The command run by the user and group `id` (no others) through setpriv: root only.
Command AsUser(Command command, unsigned id);
// The command run under the resource limits through prlimit, e.g. "--nproc=4".
Command WithLimits(Command command, const std::vector<std::string>& limits);

// A child process started with posix_spawn. Its standard output and error are kept in
// memory files and can be read at any time. A process still running when its handle is
// destroyed is killed.
class Process {
 public:
  static ulmix::Result<Process> Start(const Command& command);

  Process(Process&& other) noexcept;
  Process& operator=(Process&&) = delete;
  ~Process();

  pid_t Pid() const { return pid_; }

  // The exit status (128 + signal for a killed process), or an error when the process is
  // still running after the timeout; it is then killed and reaped.
  ulmix::Result<int> Wait(std::chrono::milliseconds timeout);

  // Sends the signal if the process has not been reaped.
  void Signal(int signal);

  // Whether the process has ended, reaped or not; it is not waited for.
  bool HasEnded() const;

  std::string Stdout() const;
  std::string Stderr() const;

 private:
  Process(pid_t pid, int pidfd, int out, int err)
      : pid_(pid), pidfd_(pidfd), out_(out), err_(err) {}

  pid_t pid_ = -1;
  int pidfd_ = -1;
  int out_ = -1;
  int err_ = -1;
  bool reaped_ = false;
  int status_ = 0;
};

struct ProcessResult {
  int ExitStatus = 0;
  std::string Stdout;
  std::string Stderr;
};

// Starts the command and waits for it; a process that outlives the timeout is killed
// and reported as an error.
ulmix::Result<ProcessResult> RunProcess(const Command& command, std::chrono::milliseconds timeout);

}  // namespace e2e
