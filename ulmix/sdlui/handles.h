#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <utility>

// SDL's objects held by their owners, each freed by its own function when the owner goes.
namespace ulmix::sdlui {

// Frees an object with the SDL function `Free`.
template <auto Free>
struct FreeWith {
  template <typename T>
  void operator()(T* object) const {
    Free(object);
  }
};

using WindowPtr = std::unique_ptr<SDL_Window, FreeWith<SDL_DestroyWindow>>;
using SurfacePtr = std::unique_ptr<SDL_Surface, FreeWith<SDL_FreeSurface>>;
using CursorPtr = std::unique_ptr<SDL_Cursor, FreeWith<SDL_FreeCursor>>;
using FontPtr = std::unique_ptr<TTF_Font, FreeWith<TTF_CloseFont>>;

// The SDL renderer is shared so that its textures can tell whether it still exists: SDL
// frees every texture together with its renderer.
using RendererHandle = std::shared_ptr<SDL_Renderer>;

// Owns `renderer`; empty when it is null.
inline RendererHandle OwnRenderer(SDL_Renderer* renderer) {
  if (renderer == nullptr) return nullptr;
  return {renderer, SDL_DestroyRenderer};
}

// Frees a texture only while the renderer that made it exists; once that is gone, so is
// the texture, and its pointer must not be touched.
struct TextureDeleter {
  std::weak_ptr<SDL_Renderer> Renderer;
  void operator()(SDL_Texture* texture) const {
    if (!Renderer.expired()) SDL_DestroyTexture(texture);
  }
};
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;

// A library or a setting that was started, stopped by `Stop` when its owner goes.
template <void (*Stop)()>
class Started {
 public:
  // Nothing started: nothing to stop.
  Started() = default;
  // Takes over stopping what the caller has just started.
  static Started Adopt() {
    Started started;
    started.started_ = true;
    return started;
  }
  Started(Started&& other) noexcept : started_(std::exchange(other.started_, false)) {}
  Started& operator=(Started&& other) noexcept {
    if (this != &other) {
      Reset();
      started_ = std::exchange(other.started_, false);
    }
    return *this;
  }
  ~Started() { Reset(); }

  void Reset() {
    if (std::exchange(started_, false)) Stop();
  }

 private:
  bool started_ = false;
};

// SDL_ttf counts its starts: every font shares the start of the renderer that opened it,
// so that it can still be closed when it outlives that renderer.
using TtfStarted = Started<TTF_Quit>;
using TtfShare = std::shared_ptr<TtfStarted>;

}  // namespace ulmix::sdlui
