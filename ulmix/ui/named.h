#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "ulmix/error.h"
#include "ulmix/log.h"

namespace ulmix::ui {

// Objects with a Destroy() owned under names: what the font and texture registries share.
// Registering under a name that is taken destroys the object registered there before; a
// failing creation leaves everything as it was.
template <typename T>
class Named {
 public:
  Named() = default;
  Named(const Named&) = delete;
  Named& operator=(const Named&) = delete;
  ~Named() { Destroy(); }

  void Add(const std::string& name, std::unique_ptr<T> object) {
    std::unique_ptr<T>& slot = objects_[name];
    if (slot) LogFailure("cannot release the replaced \"" + name + "\"", slot->Destroy());
    slot = std::move(object);
  }

  // Registers what `create` makes; its error is returned unchanged.
  template <typename Make>
  Result<T*> Create(const std::string& name, Make&& create) {
    Result<std::unique_ptr<T>> created = create();
    if (!created) return ErrorOf(created);
    T* object = created->get();
    Add(name, std::move(*created));
    return object;
  }

  // Null when nothing is registered under `name`.
  T* Find(const std::string& name) const {
    auto found = objects_.find(name);
    return found == objects_.end() ? nullptr : found->second.get();
  }

  // Destroys every object (a failure is logged, nothing more) and forgets them all.
  void Destroy() {
    for (auto& [name, object] : objects_) {
      if (object) LogFailure("cannot release \"" + name + "\"", object->Destroy());
    }
    objects_.clear();
  }

 private:
  std::map<std::string, std::unique_ptr<T>> objects_;
};

}  // namespace ulmix::ui
