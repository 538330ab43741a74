#include "promotion/effects.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/runtime.h"
#include "promotion/utilities.h"
#include "theme/pieces.h"

namespace recollect {

void LocalRotateUI::OnUpdate() {
  if (node().IsInSight())
    node().SetRotation(std::fmod(node().box().rotation + rotationSpeed * DeltaTime(), 360.0f));
}

double WhileInSight(const Node& node) { return node.IsInSight() ? 0 : kNothingDue; }

double ButtonCloudsEffect::SecondsUntilNextStep() const { return WhileInSight(*node().parent()); }

void LocalZoomEffectUI::OnEnable() { startTime_ = GameTime(); }

void LocalZoomEffectUI::OnUpdate() {
  if (!node().IsInSight()) return;
  const float seconds = GameTime() - startTime_;
  node().SetScale(ScaleAt(seconds));
  node().SetRotation(DegreesAt(seconds));
}

float LocalZoomEffectUI::ScaleAt(float seconds) const {
  return 1 + m_maxScaleVariation * (std::sin(Utilities::Sec2Rad(seconds, 0.5f)) + 1) / 2;
}

float LocalZoomEffectUI::DegreesAt(float seconds) const {
  return m_maxAngle * std::sin(Utilities::Sec2Rad(seconds, 1));
}

double LocalZoomEffectUI::SecondsUntilNextStep() const {
  // Over one swell at most: near its turns the node hardly changes.
  constexpr double kSwellSeconds = 1;
  if (!node().IsInSight()) return kNothingDue;
  // From the middle to a corner, unscaled, in pixels: how far a corner moves as the node swells
  // by one, or turns by a radian.
  const float reach =
      glm::length(node().Size() * glm::length(node().parent()->ToPixels().xAxis)) / 2;
  const float now = GameTime() - startTime_;
  const auto moved = [&](double seconds) {
    const float then = now + static_cast<float>(seconds);
    return std::abs(ScaleAt(then) - ScaleAt(now)) * reach +
           glm::radians(std::abs(DegreesAt(then) - DegreesAt(now))) * reach;
  };
  return SecondsUntilAPixel(moved, kSwellSeconds);
}

void ButtonCloudsEffect::OnFixedUpdate() {
  m_UV = std::fmod(m_UV + m_speed * kFixedStepSeconds, 1.0f);
  const Node& window = *node().parent();
  const Vec2 tile = window.Size() / m_size;
  node().Get<Image>()->SetTiles(tile);
  if (window.IsInSight()) node().Fill({.left = -m_UV * tile.x});
}

Image& AddSpinner(Node& parent, Color color) {
  constexpr float kSize = 32;
  Image& spinner = AddIcon(parent, "spinner", color, kSize);
  spinner.node().SetName("Loading").Add<LocalRotateUI>();
  return spinner;
}

}  // namespace recollect
