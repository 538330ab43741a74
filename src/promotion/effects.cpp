#include "promotion/effects.h"

#include <cmath>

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
  node().SetScale(1 + m_maxScaleVariation * (std::sin(Utilities::Sec2Rad(seconds, 0.5f)) + 1) / 2);
  node().SetRotation(m_maxAngle * std::sin(Utilities::Sec2Rad(seconds, 1)));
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
