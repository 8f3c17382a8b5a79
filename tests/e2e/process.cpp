/*
 * Starts programs for the tests and collects their output and exit status. Start points the
 * child's output at files in memory, so a child that writes a lot never blocks on a full pipe, and
 * the text can be read while it runs or after it ends. A Process owns the child and its
 * descriptors: Wait reaps the child once and keeps the status, and the destructor kills a child
 * that was not waited for. AsUser and WithLimits only rewrite the command, before Start sees it.
 */
#include "tests/e2e/process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

extern char** environ;

namespace e2e {
namespace {

ulmix::Error SystemError(const std::string& what, int error) {
  return ulmix::Error(what + ": " + std::strerror(error));
}

std::string ReadAll(int fd) {
  std::string text;
  char buffer[4096];
  off_t offset = 0;
  for (;;) {
    // The child's descriptor shares its file offset with this one. Reading by explicit offset
    // leaves it alone, so the child goes on writing at the end, and each call returns the text
    // from the start.
    ssize_t n = ::pread(fd, buffer, sizeof buffer, offset);
    if (n <= 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
    offset += n;
  }
  return text;
}

std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> list;
  // The pointers lead into the strings themselves, so the vector must outlive the list and stay
  // unchanged.
  for (std::string& text : texts) list.push_back(text.data());
  list.push_back(nullptr);
  return list;
}

int ExitStatus(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  // As a shell reports it: a process ended by SIGKILL, signal 9, gives 137.
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

}  // namespace

Environment Environment::Inherited() {
  Environment env;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    std::string text = *entry;
    std::size_t equals = text.find('=');
    // Splits at the first equals sign, so A=b=c gives the name A and the value b=c. Entries
    // without one are dropped.
    if (equals != std::string::npos) env.vars_[text.substr(0, equals)] = text.substr(equals + 1);
  }
  return env;
}

std::string Environment::Get(const std::string& name) const {
  auto found = vars_.find(name);
  // An unset variable and an empty one look the same to the caller.
  return found == vars_.end() ? "" : found->second;
}

Environment& Environment::Set(const std::string& name, const std::string& value) {
  vars_[name] = value;
  return *this;
}

Environment& Environment::Unset(const std::string& name) {
  vars_.erase(name);
  return *this;
}

std::vector<std::string> Environment::Entries() const {
  std::vector<std::string> entries;
  for (const auto& [name, value] : vars_) entries.push_back(name + "=" + value);
  return entries;
}

ulmix::Result<Process> Process::Start(const Command& command) {
  if (command.Argv.empty()) return ulmix::Fail("no program to start");
  int out = ::memfd_create("stdout", MFD_CLOEXEC);
  int err = ::memfd_create("stderr", MFD_CLOEXEC);
  if (out < 0 || err < 0) return std::unexpected(SystemError("memfd_create", errno));

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  // The files in memory are close-on-exec, but the copies dup2 makes are not, so the program keeps
  // just its standard descriptors.
  posix_spawn_file_actions_adddup2(&actions, out, 1);
  // When the command brings its own descriptor, the file behind Stderr() stays empty.
  posix_spawn_file_actions_adddup2(&actions, command.StderrFd >= 0 ? command.StderrFd : err, 2);
  if (command.PassFd >= 0) posix_spawn_file_actions_adddup2(&actions, command.PassFd, 3);
  if (!command.WorkingDir.empty()) {
    posix_spawn_file_actions_addchdir_np(&actions, command.WorkingDir.c_str());
  }

  // Every program starts as from a terminal, whatever started the tests: no signal
  // ignored (nohup ignores SIGHUP, a shell's background job SIGINT and SIGQUIT) and none
  // blocked.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t all, none;
  sigfillset(&all);
  sigemptyset(&none);
  posix_spawnattr_setsigdefault(&attributes, &all);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

  std::vector<std::string> argv = command.Argv;
  std::vector<std::string> envp = command.Env.Entries();
  std::vector<char*> argvList = Pointers(argv);
  std::vector<char*> envpList = Pointers(envp);
  pid_t pid = -1;
  // Looks the program up in the PATH of the test process, not in that of command.Env. Errors come
  // back as the return value, not in errno.
  int spawned = ::posix_spawnp(&pid, argv[0].c_str(), &actions, &attributes, argvList.data(),
                               envpList.data());
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    ::close(out);
    ::close(err);
    return std::unexpected(SystemError("start " + argv[0], spawned));
  }
  // A descriptor for the child that becomes readable when it ends, which lets Wait use poll with a
  // timeout.
  int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
  return Process(pid, pidfd, out, err);
}

Command AsUser(Command command, unsigned id) {
  const std::string number = std::to_string(id);
  // setpriv replaces itself with the program, so the process id, signals and exit status are the
  // program's own.
  command.Argv.insert(command.Argv.begin(), {"setpriv", "--reuid=" + number, "--regid=" + number,
                                             "--clear-groups", "--"});
  return command;
}

Command WithLimits(Command command, const std::vector<std::string>& limits) {
  std::vector<std::string> prefix = {"prlimit"};
  prefix.insert(prefix.end(), limits.begin(), limits.end());
  prefix.push_back("--");
  // Each wrapper goes in front of what is there: WithLimits(AsUser(c, id), limits) sets the limits
  // first and changes the user after that.
  command.Argv.insert(command.Argv.begin(), prefix.begin(), prefix.end());
  return command;
}

// The source is left marked as reaped and without descriptors, so its destructor neither kills the
// child nor closes anything.
Process::Process(Process&& other) noexcept
    : pid_(std::exchange(other.pid_, -1)),
      pidfd_(std::exchange(other.pidfd_, -1)),
      out_(std::exchange(other.out_, -1)),
      err_(std::exchange(other.err_, -1)),
      reaped_(std::exchange(other.reaped_, true)),
      status_(other.status_) {}

Process::~Process() {
  // Once reaped, the process id may belong to another process, so it must not be signalled.
  if (pid_ > 0 && !reaped_) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  for (int fd : {pidfd_, out_, err_}) {
    if (fd >= 0) ::close(fd);
  }
}

ulmix::Result<int> Process::Wait(std::chrono::milliseconds timeout) {
  if (!reaped_) {
    pollfd ready{pidfd_, POLLIN, 0};
    int polled;
    do {
      polled = ::poll(&ready, 1, static_cast<int>(timeout.count()));
    } while (polled < 0 && errno == EINTR);
    // The killed child is reaped here too. A later Wait returns its stored status at once instead
    // of failing again.
    if (polled == 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, &status_, 0);
      reaped_ = true;
      return ulmix::Fail("process " + std::to_string(pid_) + " still running after " +
                         std::to_string(timeout.count()) + " ms; killed");
    }
    ::waitpid(pid_, &status_, 0);
    reaped_ = true;
  }
  return ExitStatus(status_);
}

void Process::Signal(int signal) {
  if (pid_ > 0 && !reaped_) ::kill(pid_, signal);
}

bool Process::HasEnded() const {
  if (reaped_) return true;
  // Polls without waiting and does not reap, so Wait can still fetch the status afterwards.
  pollfd ended{pidfd_, POLLIN, 0};
  return ::poll(&ended, 1, 0) > 0;
}

std::string Process::Stdout() const {
  return ReadAll(out_);
}
std::string Process::Stderr() const {
  return ReadAll(err_);
}

ulmix::Result<ProcessResult> RunProcess(const Command& command, std::chrono::milliseconds timeout) {
  ULMIX_TRY_ASSIGN(auto process, Process::Start(command));
  auto status = process.Wait(timeout);
  // Only a timeout lands here, and the error carries what the program had written to stderr. A
  // nonzero exit status is an ordinary result for the caller to check.
  if (!status) {
    return ulmix::Fail(status.error().Message + "\nstderr:\n" + process.Stderr());
  }
  return ProcessResult{*status, process.Stdout(), process.Stderr()};
}

}  // namespace e2e
