/*
 * Paints a box with rounded corners and reports its opaque part, both from the same fitted radius,
 * so that the two agree.
 */
#include "engine/shape.h"

namespace recollect {

Shape::Shape(Color color, float cornerRadius) : cornerRadius_(cornerRadius) { SetColor(color); }

Shape& Shape::SetCornerRadius(float radius) {
  Change(cornerRadius_, radius);
  return *this;
}

Shape& Shape::SetOutline(float width) {
  Change(outline_, width);
  return *this;
}

void Shape::Paint(Painter& painter) {
  if (fillAmount() == 0) return;
  const Rect area = painter.bounds();
  // A radius of 1e6 on a 200 by 60 box comes down to 30.
  const float radius = Radius(area);
  const float sweep = ApplyFill(painter);
  painter.Add(area, TintedColor(), DrawShape{radius, outline_, sweep}, 0, OpaqueIn(area, radius));
}

OpaqueArea Shape::OpaqueRect(const Rect& bounds) const { return OpaqueIn(bounds, Radius(bounds)); }

}  // namespace recollect
