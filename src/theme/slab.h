// The shape of every card and button: a rounded face that stands on a darker lip.
#pragma once

#include "engine/graphic.h"
#include "theme/metrics.h"

namespace recollect {

/// The graphic's colour is the face's; the lip follows it.
class Slab : public Graphic {
 public:
  explicit Slab(Color face, float cornerRadius = kCorner);

  void SetCornerRadius(float radius) { Change(cornerRadius_, radius); }
  /// Lowers the face onto the lip by that many units.
  void SetSunk(float units) { Change(sunk_, units); }

  void Paint(Painter& painter) override;
  /// The face, less its corners.
  OpaqueArea OpaqueRect(const Rect& bounds) const override;

 private:
  /// Of the node's rectangle: where the lip is painted, and the face over it.
  static Rect LipArea(const Rect& bounds);
  Rect FaceArea(const Rect& bounds) const;
  float RadiusOf(const Rect& bounds) const;

  float cornerRadius_;
  float sunk_ = 0;
};

}  // namespace recollect
