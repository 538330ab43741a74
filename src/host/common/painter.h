// Paints smooth shapes and bitmaps into a bitmap, under any transform.
#pragma once

#include "host/common/bitmap.h"
#include "platform/display.h"

namespace recollect {

/// Whether the map keeps horizontal lines horizontal and vertical ones vertical.
bool IsUpright(const Transform& transform);

/// Where and in what colour something is painted: a box from (0, 0) to `size`, mapped to pixels.
struct Placement {
  Transform transform;
  Vec2 size;
  Color color;
  Rect clip;  ///< Whole pixels, inside the target.
};

void PaintShape(Bitmap& target, Placement placement, DrawShape shape);

/// Stretches the `piece` of `source`, given in its pixels, over the box. It is only smooth while
/// the source has less than twice the target's resolution.
void PaintBitmap(Bitmap& target, const Placement& placement, const Bitmap& source,
                 const Rect& piece, float sweep = 1);

}  // namespace recollect
