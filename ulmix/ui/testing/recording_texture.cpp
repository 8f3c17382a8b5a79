/*
 * Keeps the size and origin of a fake texture and reports its release to a shared ledger.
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
  (void)Destroy();
}

Status RecordingTexture::Destroy() {
  // Taking the ledger out leaves null behind, so a later call records nothing; a texture made
  // without a ledger never records.
  if (auto ledger = std::exchange(ledger_, nullptr)) ledger->DestroyedTextures.push_back(Id());
  return {};
}

}  // namespace ulmix::ui::testing
