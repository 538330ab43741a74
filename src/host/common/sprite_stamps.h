// Makes the stamps of pictures, each from a copy that is shrunk to a little above the size it is
// shown at.
#pragma once

#include <string_view>

#include "host/common/bitmap_cache.h"
#include "host/common/bundled_assets.h"
#include "host/common/painter.h"

namespace recollect {

class SpriteStamps {
 public:
  explicit SpriteStamps(const BundledAssets& assets);

  void BeginFrame() { pictures_.Trim(); }
  /// Valid until the next `BeginFrame` or `Prepare`; nothing when there is nothing to paint.
  std::optional<Stamp> StampOf(const DrawItem& item, const DrawSprite& sprite);
  void Prepare(std::string_view name);
  void DropCache() { pictures_.Clear(); }

 private:
  /// Every second level halves a side. Empty when the picture cannot be read.
  const Bitmap& Picture(std::string_view name, glm::ivec2 level, bool greyscale);

  const BundledAssets& assets_;
  BitmapCache pictures_;
};

}  // namespace recollect
