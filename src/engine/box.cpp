/*
 * Works out a box's size and place in its parent and the transform that draws it there.
 */
#include "engine/box.h"

#include <cmath>
#include <numbers>

namespace recollect {

Transform Box::TransformIn(Vec2 parentSize) const {
  const Vec2 size = SizeIn(parentSize);
  const Vec2 anchorPoint =
      (anchorMin + (anchorMax - anchorMin) * pivot - anchor::kCentre) * parentSize;
  const Vec2 centre = anchorPoint + position + offset + (anchor::kCentre - pivot) * size;

  Transform transform{{scale.x, 0}, {0, scale.y}};
  if (rotation != 0) transform = Rotation(rotation) * transform;
  const Vec2 fixedPoint = (origin - anchor::kCentre) * size;
  // Scaling and turning would carry the origin point away from its place; the subtraction brings
  // it back.
  transform.origin = centre + fixedPoint - transform(fixedPoint);
  return transform;
}

void Box::SetLength(int axis, float length) {
  const float span = anchorMax[axis] - anchorMin[axis];
  // Both anchors end at the pivot's share of the span: 0 and 1 with a pivot of 0.5 both become
  // 0.5.
  anchorMax[axis] = anchorMin[axis] += span * pivot[axis];
  sizeDelta[axis] = length;
}

Transform Rotation(float degrees) {
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  const float cosine = std::cos(radians);
  const float sine = std::sin(radians);
  return {{cosine, sine}, {-sine, cosine}};
}

}  // namespace recollect
