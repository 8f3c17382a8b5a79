#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "tests/e2e/process.h"
#include "ulmix/error.h"
#include "ulmix/files.h"

namespace e2e {

// A PulseAudio server of the test's own, playing into a null sink, on a socket in a
// temporary folder: a sound server the test can stop (SIGSTOP) under the game and let go
// on (SIGCONT). Stopped for good when destroyed.
class SoundServer {
 public:
  // Starts the server and waits until it takes clients.
  static ulmix::Result<std::unique_ptr<SoundServer>> Start();
  ~SoundServer();
  SoundServer(const SoundServer&) = delete;
  SoundServer& operator=(const SoundServer&) = delete;

  // The environment with the game's sound going to this server.
  Environment Clients(Environment base) const;

  // Stops the server where it stands, as SIGSTOP does; a client's next request waits.
  void Stop();
  void GoOn();

 private:
  SoundServer(ulmix::Dir folder, Process server)
      : folder_(std::move(folder)), server_(std::move(server)) {}

  std::filesystem::path Socket() const { return folder_.FilePath("native"); }

  ulmix::Dir folder_;
  Process server_;
};

}  // namespace e2e
