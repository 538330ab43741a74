// Makes the stamps of pictures, each from a copy that is shrunk to a little above the size it is
// shown at.
#pragma once

#include <string_view>
#include <vector>

#include "host/common/bitmap_cache.h"
#include "host/common/bundled_assets.h"
#include "host/common/painter.h"
#include "host/common/picture_loader.h"

namespace recollect {

class SpriteStamps {
 public:
  explicit SpriteStamps(const BundledAssets& assets);

  void BeginFrame();
  /// Shrinks, on several cores at once, the copies that these items need and that are not yet
  /// made, so that a screen full of new pictures does not hold up its frame.
  void ShrinkAhead(const std::vector<const DrawItem*>& items);
  /// Valid until the next `BeginFrame`; nothing when there is nothing to paint.
  std::optional<Stamp> StampOf(const DrawItem& item, const DrawSprite& sprite);
  /// Has the picture decoded in the background.
  void Prepare(std::string_view name);
  void DropCache() { pictures_.Clear(); }

 private:
  /// The copy that an item wants: every second level halves a side. None when it has no picture.
  std::optional<glm::ivec2> LevelOf(const DrawItem& item, const DrawSprite& sprite) const;
  /// Empty when the picture cannot be read.
  const Bitmap& Picture(std::string_view name, glm::ivec2 level, bool greyscale);
  /// The full-size picture, to be shrunk: kept only for a while unless it is drawn at full size.
  const Bitmap& OriginalToShrink(std::string_view name);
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
