// Turns draw lists into pixels. The window and the headless host share it, so a screenshot is
// exactly what a player sees. Only the parts of the picture that changed are painted again, and
// they come out as a whole picture of the same list would.
#pragma once

#include <cstddef>
#include <vector>

#include "host/common/core_pool.h"
#include "host/painting/sprite_stamps.h"
#include "host/painting/text_stamps.h"

namespace recollect {

class Renderer {
 public:
  explicit Renderer(const BundledAssets& assets) : assets_(assets), sprites_(assets, cores_) {}

  /// Returns the rectangles of `picture()` that it painted, which do not overlap.
  std::vector<Rect> Draw(const DrawList& list, Vec2 pixelSize);
  const Bitmap& picture() const { return picture_; }

  /// Some text was scaled rather than set at its size: drawing the same list again sharpens it.
  bool IsDraft() const;

  void Prepare(std::string_view spriteName) { sprites_.Prepare(spriteName); }
  void Prepare(const DrawList& soon);
  /// Some of what was prepared is still being made.
  bool IsPreparing() { return sprites_.IsPreparing(); }
  /// The pictures that frames had to decode or shrink for themselves.
  int picturesMadeInFrames() const { return sprites_.madeInFrames(); }
  void DropCaches();

 private:
  /// What is remembered of an item to tell whether the next frame has the same.
  struct Trace {
    std::size_t hash = 0;
    Rect reach;  ///< The pixels that it may touch.
    bool draft = false;

    bool operator==(const Trace&) const = default;
  };

  Trace TraceOf(const DrawItem& item);
  std::vector<Rect> Difference(const std::vector<Trace>& traces) const;
  std::optional<Stamp> StampOf(const DrawItem& item, bool draft);
  void Repaint(const DrawList& list, const std::vector<Rect>& areas);

  const BundledAssets& assets_;
  CorePool cores_;
  SpriteStamps sprites_;
  TextStamps texts_;
  Bitmap picture_;
  Color backdrop_;
  std::vector<Trace> traces_;
  int pictureRevision_ = 0;
};

}  // namespace recollect
