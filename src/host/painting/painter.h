// Paints smooth shapes and bitmaps into a bitmap, under any transform.
#pragma once

#include "host/painting/bitmap.h"
#include "platform/display.h"

namespace recollect {

/// Whether the map keeps horizontal lines horizontal and vertical ones vertical.
bool IsUpright(const Transform& transform);

/// A box from (0, 0) to `size`, mapped to pixels and filled with a shape or a piece of a bitmap.
struct Stamp {
  Transform transform;
  Vec2 size;
  Color color;
  DrawShape shape;  ///< Of a bitmap's, only the sweep counts.
  /// It is only smooth while it has less than twice the target's resolution.
  const Bitmap* bitmap = nullptr;
  Rect piece;  ///< In the bitmap's pixels.
};

/// Where painting the stamp puts `opaque`, the part of its box that it paints wholly in its colour,
/// if that colour is opaque and the stamp upright: every pixel wholly inside then gets the colour
/// whole, so nothing beneath need be painted. Empty otherwise.
OpaqueArea OpaquePixels(const Stamp& stamp, const OpaqueArea& opaque);

/// `clip` is whole pixels inside the target and inside `reach`, the most that the stamp may touch.
/// A pixel comes out the same whatever part of `reach` the clip is, so threads may paint side by
/// side in different clips, and a part painted again matches the whole.
void Paint(Bitmap& target, const Rect& clip, const Stamp& stamp, const Rect& reach);

}  // namespace recollect
