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

Rect Shape::OpaqueRect(const Rect& bounds) const {
  if (TintedColor().a < 1 || outline_ > 0 || fillAmount() == 0 ||
      (fillAmount() < 1 && fillMode() == FillMode::Radial)) {
    return {};
  }
  const float radius = Radius(bounds);
  const Rect across{bounds.x, bounds.y + radius, bounds.width, bounds.height - 2 * radius};
  const Rect along{bounds.x + radius, bounds.y, bounds.width - 2 * radius, bounds.height};
  const Rect between = across.IsEmpty() ? along : across;
  if (fillAmount() == 1) return between;
  return between.Intersection({bounds.x, bounds.y, bounds.width * fillAmount(), bounds.height});
}

}  // namespace recollect
