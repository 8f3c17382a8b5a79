#pragma once

#include <string>

namespace ulmix::sdlui {

// SDL 2 takes the class of its windows from the environment when its video starts. For the
// life of this object the class is `name`, unless the environment already names one, which
// wins as SDL's own settings do. The environment is restored afterwards, so programs the
// game starts (the browser) do not inherit the name.
class ScopedWindowClass {
 public:
  explicit ScopedWindowClass(const std::string& name);
  ~ScopedWindowClass();
  ScopedWindowClass(const ScopedWindowClass&) = delete;
  ScopedWindowClass& operator=(const ScopedWindowClass&) = delete;

 private:
  bool setX11_ = false;
  bool setWayland_ = false;
};

}  // namespace ulmix::sdlui
