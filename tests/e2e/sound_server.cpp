/*
 * Runs a private PulseAudio process in a temporary folder and gives clients an environment that
 * leads SDL to its socket. Start returns the server only once a connection to that socket
 * succeeds; Stop and GoOn then freeze and resume the process by signals without ending it.
 */
#include "tests/e2e/sound_server.h"

#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>

namespace e2e {
namespace {

using namespace std::chrono_literals;

// Whether a client can connect to the socket now.
bool Accepts(const std::filesystem::path& socket) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, socket.c_str(), sizeof address.sun_path - 1);
  // Fails while the socket file is missing or nobody listens on it, so false during start-up means
  // "not yet".
  const bool connected =
      ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  return connected;
}

}  // namespace

ulmix::Result<std::unique_ptr<SoundServer>> SoundServer::Start() {
  ULMIX_TRY_ASSIGN(auto folder, ulmix::Dir::CreateTemporary("hexaloo-pulse-"));
  const std::string path = folder.Path();
  std::filesystem::create_directories(folder.FilePath("home"));
  Command command;
  // No configuration of the machine's: only the two modules it needs.
  command.Argv = {"pulseaudio",
                  "-n",
                  "--daemonize=no",
                  "--exit-idle-time=-1",
                  "--use-pid-file=no",
                  "--load=module-native-protocol-unix auth-anonymous=1 socket=" + path + "/native",
                  "--load=module-null-sink"};
  command.Env.Set("HOME", folder.FilePath("home"))
      .Set("XDG_RUNTIME_DIR", path)
      .Set("PULSE_RUNTIME_PATH", path)
      .Unset("DISPLAY")
      .Unset("DBUS_SESSION_BUS_ADDRESS");
  ULMIX_TRY_ASSIGN(auto server, Process::Start(command));
  // Owned before the wait begins, so the timeout's return below also runs the destructor, which
  // ends the process. The constructor is private, hence no make_unique.
  std::unique_ptr<SoundServer> started(new SoundServer(std::move(folder), std::move(server)));
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  while (!Accepts(started->Socket())) {
    if (std::chrono::steady_clock::now() > deadline) {
      return ulmix::Fail("the sound server took no clients:\n" + started->server_.Stderr());
    }
    std::this_thread::sleep_for(20ms);
  }
  return started;
}

SoundServer::~SoundServer() {
  // A stopped process acts on SIGTERM only once continued, so SIGCONT comes first; otherwise the
  // wait would run its full 10 s after Stop.
  server_.Signal(SIGCONT);
  server_.Signal(SIGTERM);
  (void)server_.Wait(10s);
}

Environment SoundServer::Clients(Environment base) const {
  base.Set("SDL_AUDIODRIVER", "pulseaudio").Set("PULSE_SERVER", "unix:" + Socket().string());
  return base;
}

void SoundServer::Stop() {
  // The listening socket stays open in the kernel, so a client may still connect but gets no
  // answer until GoOn.
  server_.Signal(SIGSTOP);
}

void SoundServer::GoOn() {
  server_.Signal(SIGCONT);
}

}  // namespace e2e
