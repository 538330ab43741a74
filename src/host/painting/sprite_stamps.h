// Makes the stamps of pictures, each from a copy that is shrunk to a little above the size it is
// shown at.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "host/common/core_pool.h"
#include "host/painting/bitmap_cache.h"
#include "host/painting/bundled_assets.h"
#include "host/painting/painter.h"
#include "host/painting/picture_loader.h"

namespace recollect {

class SpriteStamps {
 public:
  /// Shares `cores` with the painting, which never runs at the same time.
  SpriteStamps(const BundledAssets& assets, CorePool& cores);

  void BeginFrame();
  /// Shrinks, on several cores at once, the copies that these items need and that are not yet
  /// made, so that a screen full of new pictures does not hold up its frame.
  void ShrinkAhead(const std::vector<const DrawItem*>& items);
  /// Valid until the next `BeginFrame`; nothing when there is nothing to paint.
  std::optional<Stamp> StampOf(const DrawItem& item, const DrawSprite& sprite);
  /// Has the picture decoded in the background.
  void Prepare(std::string_view name);
  /// Has the copy that the item would be painted from decoded and shrunk in the background.
  void Prepare(const DrawItem& item, const DrawSprite& sprite);
  void DropCache() { pictures_.Clear(); }
  bool IsPreparing() { return !loader_.IsIdle(); }
  /// The pictures and copies that were decoded or shrunk in the frames, rather than before them.
  int madeInFrames() const { return madeInFrames_; }

 private:
  /// The copy that an item wants: every second level halves a side. None when it has no picture.
  std::optional<glm::ivec2> LevelOf(const DrawItem& item, const DrawSprite& sprite) const;
  void ShrinkSideBySide(const std::vector<const DrawItem*>& items);
  /// Empty when the picture cannot be read, or cannot be made now for want of memory: a passing
  /// failure, so then it is made again when it is next drawn.
  const Bitmap& Picture(std::string_view name, glm::ivec2 level, bool greyscale);
  /// The same, but throws `std::bad_alloc` where there is no memory for it.
  const Bitmap& Made(std::string_view name, glm::ivec2 level, bool greyscale);
  /// Logs once that a picture is left out, until it is made.
  void LeaveOut(std::string_view name) noexcept;
  /// The full-size picture, to be shrunk: kept only for a while unless it is drawn at full size.
  const Bitmap& OriginalToShrink(std::string_view name);
  /// The same for one that another thread decodes: it is to be adopted with `AdoptOriginal`.
  const Bitmap* CachedOriginalToShrink(std::string_view name);
  void AdoptOriginal(std::string_view name, Bitmap original);
  /// Waits for what the loader is making of that key, and takes all that it has made.
  const Bitmap* SettleLoader(const std::string& key);
  void AdoptDecodedPictures();
  void DropSpentOriginals();

  const BundledAssets& assets_;
  CorePool& cores_;
  BitmapCache pictures_;
  /// The pictures that were decoded only to be shrunk, and for how many more frames each is kept in
  /// case it is changing size.
  std::map<std::string, int, std::less<>> spentOriginals_;
  int madeInFrames_ = 0;
  std::set<std::string, std::less<>> leftOut_;  ///< For want of memory.
  bool sideBySideFailed_ = false;               ///< Ever, for want of memory.
  PictureLoader loader_;
};

}  // namespace recollect
