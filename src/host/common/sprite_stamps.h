// Makes the stamps of pictures, each from a copy that is shrunk to a little above the size it is
// shown at.
#pragma once

#include <string_view>

#include "host/common/bitmap_cache.h"
#include "host/common/bundled_assets.h"
#include "host/common/painter.h"
#include "host/common/picture_loader.h"

namespace recollect {

class SpriteStamps {
 public:
  explicit SpriteStamps(const BundledAssets& assets);

  void BeginFrame();
  /// Valid until the next `BeginFrame`; nothing when there is nothing to paint.
  std::optional<Stamp> StampOf(const DrawItem& item, const DrawSprite& sprite);
  /// Has the picture decoded in the background.
  void Prepare(std::string_view name);
  void DropCache() { pictures_.Clear(); }

 private:
  /// Every second level halves a side. Empty when the picture cannot be read.
  const Bitmap& Picture(std::string_view name, glm::ivec2 level, bool greyscale);
  void AdoptDecodedPictures();
  void DropSpentOriginals();

  const BundledAssets& assets_;
  BitmapCache pictures_;
  /// The pictures that were decoded only to be shrunk, and for how many more frames each is kept in
  /// case it is changing size.
  std::map<std::string, int, std::less<>> spentOriginals_;
  PictureLoader loader_;
};

}  // namespace recollect
