// Where a node sits in its parent. Lengths are canvas units, and y points up.
#pragma once

#include "platform/geometry.h"

namespace recollect {

/// Points of a rectangle, as fractions of it.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kCentre{0.5f, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kBottomRight{1, 0};
}  // namespace anchor

struct Insets {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;

  static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
  static constexpr Insets Sides(float inset) { return {inset, inset, 0, 0}; }
  Vec2 Total() const { return {left + right, top + bottom}; }
  bool operator==(const Insets&) const = default;
};

/// As it is made, a box fills its parent.
struct Box {
  Vec2 anchorMin{0, 0};
  Vec2 anchorMax{1, 1};
  Vec2 pivot = anchor::kCentre;  ///< The point of the box that `position` places.
  Vec2 position{0, 0};           ///< From the anchors.
  Vec2 sizeDelta{0, 0};          ///< Added to the span between the anchors.

  // These change how the box is drawn, and no layout touches them.
  Vec2 offset{0, 0};
  Vec2 scale{1, 1};
  float rotation = 0;             ///< Degrees, anticlockwise.
  Vec2 origin = anchor::kCentre;  ///< The point that scale and rotation leave in place.

  Vec2 SizeIn(Vec2 parentSize) const { return (anchorMax - anchorMin) * parentSize + sizeDelta; }
  /// A length that was asked for holds whatever becomes of the parent, so the anchors close up.
  void SetLength(int axis, float length);
  /// From the box's own space to its parent's; each has (0, 0) at its centre.
  Transform TransformIn(Vec2 parentSize) const;

  bool operator==(const Box&) const = default;
};

/// Anticlockwise about (0, 0).
Transform Rotation(float degrees);

}  // namespace recollect
