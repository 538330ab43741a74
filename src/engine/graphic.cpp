#include "engine/graphic.h"

#include "engine/box.h"
#include "engine/engine.h"

namespace recollect {

Painter::Painter(DrawList& list, const PlacedNode& placed)
    : list_(list), placed_(placed), bounds_(placed.LocalRect()), clip_(placed.clip) {}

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

  if (!transform.Bounds({0, 0, area.width, area.height}).Overlaps(clip_)) return;
  // Whether its colour and its turn leave it whole, so that it hides what lies beneath, the host
  // tells by the pixels that it paints.
  OpaqueArea inBox;
  if (degrees == 0 && !opaque.IsEmpty()) {
    // From the node's space, with y up, to the item's box, from its top left with y down.
    const auto arm = [&area](const Rect& rect) {
      return rect.IsEmpty()
                 ? Rect()
                 : Rect{rect.x - area.x, area.Max().y - rect.Max().y, rect.width, rect.height};
    };
    inBox = {arm(opaque.across), arm(opaque.along)};
  }
  list_.items.push_back({transform, area.Size(), color, clip_, std::move(what), inBox});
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
