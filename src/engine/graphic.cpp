#include "engine/graphic.h"

#include "engine/box.h"
#include "engine/engine.h"

namespace recollect {

Painter::Painter(DrawList& list, const PlacedNode& placed)
    : list_(list), placed_(placed), clip_(placed.clip) {}

Rect Painter::bounds() const { return placed_.LocalRect(); }

void Painter::ClipTo(const Rect& area) {
  clip_ = clip_.Intersection(placed_.toPixels.Bounds(area));
}

void Painter::Add(const Rect& area, Color color, decltype(DrawItem::what) what, float degrees,
                  const OpaqueArea& opaque) {
  color.a *= placed_.opacity;
  if (color.a <= 0 || area.IsEmpty()) return;

  // A draw item's box starts at its top left and has y pointing down.
  Transform fromBox{{1, 0}, {0, -1}, {-area.width / 2, area.height / 2}};
  if (degrees != 0) fromBox = Rotation(degrees) * fromBox;
  fromBox.origin += area.Centre();
  const Transform transform = placed_.toPixels * fromBox;

  if (transform.Bounds({0, 0, area.width, area.height}).Intersection(clip_).IsEmpty()) return;
  DrawItem& item = list_.items.emplace_back(DrawItem{transform, area.Size(), color, clip_, what});
  // Whether its colour and its turn leave it whole, so that it hides what lies beneath, the host
  // tells by the pixels that it paints.
  if (degrees == 0 && !opaque.IsEmpty()) {
    // From the node's space, with y up, to the item's box, from its top left with y down.
    const auto inBox = [&area](const Rect& arm) {
      return arm.IsEmpty()
                 ? Rect()
                 : Rect{arm.x - area.x, area.Max().y - arm.Max().y, arm.width, arm.height};
    };
    item.opaque = {inBox(opaque.across), inBox(opaque.along)};
  }
}

float Graphic::ApplyFill(Painter& painter) const {
  if (fillAmount_ == 1 || fillMode_ == FillMode::Radial) return fillAmount_;
  Rect filled = painter.bounds();
  filled.width *= fillAmount_;
  painter.ClipTo(filled);
  return 1;
}

void Graphic::MarkChanged() { Engine::Current().stage().MarkChanged(); }

}  // namespace recollect
