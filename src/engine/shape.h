// A flat box with smooth corners: a card, a pill, a disc or a ring, sharp at any size.
#pragma once

#include <algorithm>

#include "engine/graphic.h"

namespace recollect {

/// As a corner radius, makes the ends fully round.
inline constexpr float kRound = 1e6f;

/// The corner radius that a box can have: at most half its shorter side.
inline float RadiusIn(const Rect& box, float radius) {
  return std::min({radius, box.width / 2, box.height / 2});
}

class Shape : public Graphic {
 public:
  explicit Shape(Color color = {}, float cornerRadius = 0);

  Shape& SetCornerRadius(float radius);
  /// Above 0, draws only a line that wide along the inside of the edge.
  Shape& SetOutline(float width);
  float outline() const { return outline_; }

  void Paint(Painter& painter) override;
  /// With rounded corners, its whole width between the rows of its corners, which is what a band
  /// of the screen needs; where the corners meet, its whole height between them.
  OpaqueArea OpaqueRect(const Rect& bounds) const override;

 private:
  float Radius(const Rect& bounds) const { return RadiusIn(bounds, cornerRadius_); }
  /// `OpaqueRect`, with the radius that its corners come to.
  OpaqueArea OpaqueIn(const Rect& bounds, float radius) const {
    if (outline_ > 0 || fillAmount() == 0 || (fillAmount() < 1 && fillMode() == FillMode::Radial)) {
      return {};
    }
    const OpaqueArea whole = OpaqueArea::Rounded(bounds, {radius, radius});
    if (fillAmount() == 1) return whole;
    const Rect filled{bounds.x, bounds.y, bounds.width * fillAmount(), bounds.height};
    return {whole.across.Intersection(filled), whole.along.Intersection(filled)};
  }

  float cornerRadius_;
  float outline_ = 0;
};

}  // namespace recollect
