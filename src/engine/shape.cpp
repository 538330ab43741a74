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
  const float radius = std::min({cornerRadius_, area.width / 2, area.height / 2});
  const float sweep = ApplyFill(painter);
  painter.Add(area, TintedColor(), DrawShape{radius, outline_, sweep});
}

bool Shape::FillsOpaquely() const {
  return TintedColor().a >= 1 && fillAmount() == 1 && cornerRadius_ == 0 && outline_ == 0;
}

}  // namespace recollect
