#pragma once

#include <memory>
#include <string>
#include <vector>

namespace e2e {

// The top-level windows mapped on a display from the moment the watch starts, as the X
// server tells of them: what a desktop's task bar would show, each for as long as it
// stays. Kept apart from the rest of the harness because Xlib's macros clash with
// ordinary names.
class MapWatch {
 public:
  // None when the display cannot be opened.
  static std::unique_ptr<MapWatch> Start(const std::string& display);
  ~MapWatch();
  MapWatch(const MapWatch&) = delete;
  MapWatch& operator=(const MapWatch&) = delete;

  // Every window mapped since the start, in order, once for each time it was mapped.
  std::vector<unsigned long> Mapped();

 private:
  struct Connection;
  explicit MapWatch(std::unique_ptr<Connection> connection);

  std::unique_ptr<Connection> connection_;
  std::vector<unsigned long> mapped_;
};

}  // namespace e2e
