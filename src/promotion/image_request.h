// Loads a picture that a remote document names into an image.
#pragma once

#include <functional>
#include <string>

#include "engine/image.h"

namespace recollect {

struct ImageRequest {
  /// An http(s) address, or "asset:" and the name of a bundled sprite. Anything else fails.
  std::string link;
  float fadeSeconds = 0;
  /// Shown after a failure, which then counts as loaded too. Without one the image stays as it is.
  Sprite placeholder;
  std::function<void()> onError;
  std::function<void()> onLoaded;
};

/// Ends in a later frame, and not at all if the owner or the image is gone by then.
void LoadImage(Component& owner, Image& image, ImageRequest request);

}  // namespace recollect
