#include "theme/slab.h"

#include "theme/palette.h"

namespace recollect {

Slab::Slab(Color face, float cornerRadius) : cornerRadius_(cornerRadius) { SetColor(face); }

void Slab::Paint(Painter& painter) {
  Rect area = painter.bounds();
  area.height -= kLip;
  const DrawShape shape{std::min({cornerRadius_, area.width / 2, area.height / 2})};
  painter.Add(area, palette::LipOf(color()), shape);
  area.y += kLip - sunk_;
  painter.Add(area, TintedColor(), shape);
}

}  // namespace recollect
