/*
 * Holds a texture's size, origin and optional source, and on destruction writes its Id to a shared
 * ledger, which can outlive the texture.
 */
#include "ulmix/ui/testing/recording_texture.h"

#include <utility>

#include "ulmix/ui/testing/recording_renderer.h"

namespace ulmix::ui::testing {

RecordingTexture::RecordingTexture(int width, int height, Origin origin,
                                   std::shared_ptr<ImageSource> source,
                                   std::shared_ptr<Ledger> ledger)
    : width_(width),
      height_(height),
      origin_(std::move(origin)),
      source_(std::move(source)),
      ledger_(std::move(ledger)) {}

RecordingTexture::~RecordingTexture() {
  // Textures made without a ledger, the constructor's default, go unrecorded.
  if (ledger_) ledger_->DestroyedTextures.push_back(Id());
}

}  // namespace ulmix::ui::testing
