#pragma once

#include <atomic>
#include <cstdint>

#include "ulmix/error.h"

namespace ulmix::ui {

class ImageSource;

// Whether a texture keeps what it was made of as its image source (AsImageSource), so that
// scaled copies can be made of it later.
enum class KeepSource { No, Yes };

// A picture that the renderer can draw, created by the renderer and owned by whoever
// created it (usually the texture registry). Drawn blended by its alpha.
class Texture {
 public:
  Texture() : id_(NextId()) {}
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  virtual ~Texture() = default;

  // The size in pixels; -1 when the back end cannot tell.
  virtual int Height() const = 0;
  virtual int Width() const = 0;

  // A texture created with its source kept is also an image source: asking it for an image
  // asks the source it was made from again. Null for every other texture (those cannot be
  // scaled).
  virtual ImageSource* AsImageSource() { return nullptr; }

  // A number no other texture of this process has had or will have, unlike the texture's
  // address, which a later texture may reuse. Caches keyed by texture use it.
  std::uint64_t Id() const { return id_; }

 private:
  static std::uint64_t NextId() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
  }

  std::uint64_t id_;
};

}  // namespace ulmix::ui
