/*
 * Paints two rounded rectangles of equal size: the lip at the bottom of the bounds, then the face
 * over it, raised by whatever part of the lip's height it has not sunk.
 */
#include "theme/slab.h"

#include "engine/shape.h"
#include "theme/palette.h"

namespace recollect {

Slab::Slab(Color face, float cornerRadius) : cornerRadius_(cornerRadius) { SetColor(face); }

Rect Slab::LipArea(const Rect& bounds) {
  Rect area = bounds;
  area.height -= kLip;
  return area;
}

Rect Slab::FaceArea(const Rect& bounds) const {
  Rect area = LipArea(bounds);
  // With bounds 56 high the face is 52 high. It rests 4 above the bottom, and 1 above it when sunk
  // by 3.
  area.y += kLip - sunk_;
  return area;
}

float Slab::RadiusOf(const Rect& bounds) const { return RadiusIn(LipArea(bounds), cornerRadius_); }

void Slab::Paint(Painter& painter) {
  const Rect bounds = painter.bounds();
  const float radius = RadiusOf(bounds);
  const DrawShape shape{radius};
  const Rect lip = LipArea(bounds);
  // Uses the untinted colour, because `LipOf` recognises white and the action colour by exact
  // match.
  painter.Add(lip, palette::LipOf(color()), shape, 0, OpaqueArea::Rounded(lip, {radius, radius}));
  painter.Add(FaceArea(bounds), TintedColor(), shape, 0, OpaqueRect(bounds));
}

OpaqueArea Slab::OpaqueRect(const Rect& bounds) const {
  const float radius = RadiusOf(bounds);
  return OpaqueArea::Rounded(FaceArea(bounds), {radius, radius});
}

}  // namespace recollect
