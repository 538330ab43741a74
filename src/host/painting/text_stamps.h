// Makes the stamps of lines of text. A line is rasterised at its exact size and set on whole
// pixels; while its size changes from frame to frame, one of a few fixed sizes is scaled instead.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "host/painting/bitmap_cache.h"
#include "host/painting/painter.h"

namespace recollect {

class TextStamps {
 public:
  TextStamps();

  void BeginFrame();
  /// To be asked once for each line of a frame, painted or not: whether its size is on the move.
  bool IsResizing(const DrawText& text, const Transform& transform);

  /// Valid until the next `BeginFrame`; nothing when there is nothing to paint.
  std::optional<Stamp> StampOf(const DrawItem& item, const DrawText& text, bool resizing);
  void DropCache() { lines_.Clear(); }

 private:
  /// Each line, by the hash of its text, at each size that a frame had it: sorted once the frame is
  /// over.
  using Sizes = std::vector<std::pair<std::size_t, int>>;

  BitmapCache lines_;
  Sizes thisFrame_;
  Sizes lastFrame_;
};

}  // namespace recollect
