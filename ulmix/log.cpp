#include "ulmix/log.h"

#include "ulmix/clean_up.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <string>

namespace ulmix {
namespace {

std::mutex& LogMutex() {
  static std::mutex m;
  return m;
}

LogSink& Sink() {
  static LogSink s;
  return s;
}

std::string Timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y/%m/%d %H:%M:%S", &local);
  return text;
}

}  // namespace

void Log(std::string_view message) {
  std::lock_guard lock(LogMutex());
  if (Sink()) {
    Sink()(message);
    return;
  }
  std::string line = Timestamp();
  line += ' ';
  line += message;
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), stderr);
}

void LogFailure(std::string_view what, const Status& status) {
  if (status) return;
  std::string line(what);
  line += ": ";
  line += status.error().Message;
  Log(line);
}

void Fatal(std::string_view message) {
  Log(message);
  // One thread ends the process. Another that meets its own fatal error meanwhile (the
  // display's loss reaches every thread that talks to the X server) waits here for good,
  // rather than end the process under the first one's clean-ups. Recursive for a clean-up
  // that itself ends in Fatal.
  static std::recursive_mutex ending;
  const std::lock_guard lock(ending);
  RunCleanUps();
  // At once, without the libraries' finalisers: the GL driver's closes its X displays and
  // would wait for a lock that a thread stopped here, inside Xlib, holds.
  std::fflush(nullptr);
  std::_Exit(1);
}

LogSink SetLogSink(LogSink next) {
  std::lock_guard lock(LogMutex());
  LogSink previous = std::move(Sink());
  Sink() = std::move(next);
  return previous;
}

}  // namespace ulmix
