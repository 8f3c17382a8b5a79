#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ulmix/image.h"
#include "ulmix/ui/image_source.h"
#include "ulmix/ui/texture.h"

namespace ulmix::ui::testing {

struct Ledger;

// A texture of the recording renderer: it only knows its size and where it came from.
class RecordingTexture final : public ui::Texture {
 public:
  // What the texture was made of, for tests to check. The empty initialisers let a
  // designated initialiser name only the field that matters without a warning.
  struct Origin {
    // The image it was created from (CreateTexture, CreateTextureFromImage, CreateTexturePath).
    std::optional<ulmix::Image> Image{};
    // The resource name of CreateTexturePath.
    std::string Path{};
    // The text of TextTexture.
    std::string Text{};
    // Made by CreateTextureTarget: RenderTo draws into it.
    bool IsTarget = false;
  };

  RecordingTexture(int width, int height, Origin origin, std::shared_ptr<ImageSource> source,
                   std::shared_ptr<Ledger> ledger = nullptr);
  // Recorded as released in the ledger.
  ~RecordingTexture() override;

  int Height() const override { return height_; }
  int Width() const override { return width_; }
  // The kept source, null when the texture was made without keeping it.
  ImageSource* AsImageSource() override { return source_.get(); }

  const Origin& Made() const { return origin_; }

 private:
  int width_;
  int height_;
  Origin origin_;
  std::shared_ptr<ImageSource> source_;
  std::shared_ptr<Ledger> ledger_;
};

}  // namespace ulmix::ui::testing
