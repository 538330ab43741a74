// Paints pictures, each from a copy that is shrunk to a little above the size it is shown at.
#pragma once

#include <string_view>

#include "host/common/bitmap_cache.h"
#include "host/common/bundled_assets.h"
#include "host/common/painter.h"

namespace recollect {

class SpritePainter {
 public:
  explicit SpritePainter(const BundledAssets& assets);

  void BeginFrame() { pictures_.Trim(); }
  void Paint(Bitmap& target, const Placement& placement, const DrawSprite& sprite);
  void Prepare(std::string_view name);
  void DropCache() { pictures_.Clear(); }

 private:
  /// Every second level halves a side. Empty when the picture cannot be read.
  const Bitmap& Picture(std::string_view name, glm::ivec2 level, bool greyscale);

  const BundledAssets& assets_;
  BitmapCache pictures_;
};

}  // namespace recollect
