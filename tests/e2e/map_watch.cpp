#include "tests/e2e/map_watch.h"

#include "tests/e2e/x_connection.h"

namespace e2e {

struct MapWatch::Connection {
  XConnection X;
};

std::unique_ptr<MapWatch> MapWatch::Start(const std::string& display) {
  XConnection x = OpenXConnection(display);
  if (!x) return nullptr;
  XSelectInput(x.get(), DefaultRootWindow(x.get()), SubstructureNotifyMask);
  // The selection is in place before anything the test starts next can map a window.
  XSync(x.get(), False);
  return std::unique_ptr<MapWatch>(new MapWatch(std::make_unique<Connection>(std::move(x))));
}

MapWatch::MapWatch(std::unique_ptr<Connection> connection) : connection_(std::move(connection)) {}

MapWatch::~MapWatch() = default;

std::vector<unsigned long> MapWatch::Mapped() {
  Display* x = connection_->X.get();
  // Every event the server sent before this moment has arrived once the round trip is done.
  XSync(x, False);
  while (XPending(x) > 0) {
    XEvent event;
    XNextEvent(x, &event);
    if (event.type == MapNotify) mapped_.push_back(event.xmap.window);
  }
  return mapped_;
}

}  // namespace e2e
