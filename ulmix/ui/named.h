#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "ulmix/error.h"

namespace ulmix::ui {

// Objects owned under names: what the font and texture registries share. Registering under
// a name that is taken releases the object registered there before; a failing creation
// leaves everything as it was.
template <typename T>
class Named {
 public:
  Named() = default;
  Named(const Named&) = delete;
  Named& operator=(const Named&) = delete;
  ~Named() = default;

  void Add(const std::string& name, std::unique_ptr<T> object) {
    objects_[name] = std::move(object);
  }

  // Registers what `create` makes; its error is returned unchanged.
  template <typename Make>
  Result<T*> Create(const std::string& name, Make&& create) {
    ULMIX_TRY_ASSIGN(std::unique_ptr<T> created, create());
    T* object = created.get();
    Add(name, std::move(created));
    return object;
  }

  // Null when nothing is registered under `name`.
  T* Find(const std::string& name) const {
    auto found = objects_.find(name);
    return found == objects_.end() ? nullptr : found->second.get();
  }

  // Releases every object and forgets them all.
  void Clear() { objects_.clear(); }

 private:
  std::map<std::string, std::unique_ptr<T>> objects_;
};

}  // namespace ulmix::ui
