// The promotion's endless motions. Each leaves its node alone while that is scrolled out of sight,
// so that a menu in which nothing is seen to move is not drawn again.
#pragma once

#include "engine/box.h"
#include "engine/component.h"

namespace recollect {

class Image;
class Node;

/// Every frame while the node is in sight; a scroll that brings it in is a frame of its own.
double WhileInSight(const Node& node);

/// Turns its node like a spinner.
class LocalRotateUI : public Component {
 public:
  /// Degrees a second, anticlockwise.
  float rotationSpeed = -200;

 private:
  void OnUpdate() override;
  double SecondsUntilNextStep() const override { return WhileInSight(node()); }
};

/// Swells and shrinks its node once a second, and can rock it at half that pace. In sight it asks
/// for a frame when a corner has moved a pixel.
class LocalZoomEffectUI : public Component {
 public:
  explicit LocalZoomEffectUI(float maxScaleVariation = 0.5f, float maxAngle = 0)
      : m_maxScaleVariation(maxScaleVariation), m_maxAngle(maxAngle) {}

 private:
  void OnEnable() override;
  void OnUpdate() override;
  double SecondsUntilNextStep() const override;
  bool MovesByThePixel() const override { return true; }
  float ScaleAt(float seconds) const;
  float DegreesAt(float seconds) const;
  /// The node's box as the effect shapes it that many seconds in.
  Box BoxAt(float seconds) const;

  float m_maxScaleVariation;
  float m_maxAngle;
  float startTime_ = 0;
};

/// Drifts the repeating picture of its node's `Image` behind the parent, which clips it.
class ButtonCloudsEffect : public Component {
 public:
  /// Widths of the picture a second.
  float m_speed = 0.02f;
  /// How often the picture fits across and down the parent.
  float m_size = 2;

 private:
  void OnFixedUpdate() override;
  double SecondsUntilNextStep() const override;

  float m_UV = 0;
};

/// A child "Loading" that turns.
Image& AddSpinner(Node& parent, Color color);

}  // namespace recollect
