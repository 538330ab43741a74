/*
 * Counts each frame handed to it, but passes draw lists and preparations to the renderer only
 * while the output is `Pixels`, so runs without pictures skip the painting.
 */
#include "host/headless/image_display.h"

#include "host/painting/renderer.h"

namespace recollect {

ImageDisplay::ImageDisplay(const BundledAssets& assets, Vec2 pixelSize)
    : size(pixelSize), renderer_(std::make_unique<Renderer>(assets)) {}

ImageDisplay::~ImageDisplay() = default;

void ImageDisplay::Draw(const DrawList& list) {
  ++framesDrawn;
  if (output != Output::Pixels) return;
  renderer_->Draw(list, size);
  // The same list again, so that `picture()` is not left at a first pass that the renderer calls a
  // draft.
  if (renderer_->IsDraft()) renderer_->Draw(list, size);
}

void ImageDisplay::Prepare(std::string_view spriteName) {
  if (output == Output::Pixels) renderer_->Prepare(spriteName);
}

void ImageDisplay::Prepare(const DrawList& soon) {
  if (output == Output::Pixels) renderer_->Prepare(soon);
}

bool ImageDisplay::IsPreparing() const { return renderer_->IsPreparing(); }

const Bitmap& ImageDisplay::picture() const { return renderer_->picture(); }

}  // namespace recollect
