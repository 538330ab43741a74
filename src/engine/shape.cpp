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
  const float radius = Radius(area);
  const float sweep = ApplyFill(painter);
  painter.Add(area, TintedColor(), DrawShape{radius, outline_, sweep}, 0, OpaqueRect(area));
}

float Shape::Radius(const Rect& bounds) const {
  return std::min({cornerRadius_, bounds.width / 2, bounds.height / 2});
}

OpaqueArea Shape::OpaqueRect(const Rect& bounds) const {
  if (outline_ > 0 || fillAmount() == 0 || (fillAmount() < 1 && fillMode() == FillMode::Radial)) {
    return {};
  }
  const float radius = Radius(bounds);
  const OpaqueArea whole = OpaqueArea::Rounded(bounds, {radius, radius});
  if (fillAmount() == 1) return whole;
  const Rect filled{bounds.x, bounds.y, bounds.width * fillAmount(), bounds.height};
  return {whole.across.Intersection(filled), whole.along.Intersection(filled)};
}

}  // namespace recollect
