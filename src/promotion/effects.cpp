/*
 * Moves the promotion's nodes: a turning spinner, a swelling and rocking box, and drifting clouds.
 * Each effect changes its node only in sight, and its SecondsUntilNextStep tells when the next
 * frame is due.
 */
#include "promotion/effects.h"

#include <cmath>

#include "engine/runtime.h"
#include "promotion/utilities.h"
#include "theme/pieces.h"

namespace recollect {

void LocalRotateUI::OnUpdate() {
  // The remainder keeps the angle within one turn, so it does not grow and lose precision as a
  // float.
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
  // The sine is moved from -1..1 to 0..1, so a variation of 0.25 gives scales from 1 to 1.25.
  return 1 + m_maxScaleVariation * (std::sin(Utilities::Sec2Rad(seconds, 0.5f)) + 1) / 2;
}

float LocalZoomEffectUI::DegreesAt(float seconds) const {
  return m_maxAngle * std::sin(Utilities::Sec2Rad(seconds, 1));
}

Box LocalZoomEffectUI::BoxAt(float seconds) const {
  Box box = node().box();
  box.scale = Vec2(ScaleAt(seconds));
  box.rotation = DegreesAt(seconds);
  return box;
}

double LocalZoomEffectUI::SecondsUntilNextStep() const {
  // Over one swell at most: near its turns the node hardly changes.
  constexpr double kSwellSeconds = 1;
  if (!node().IsInSight()) return kNothingDue;
  const float now = GameTime() - startTime_;
  const Box shown = BoxAt(now);
  const auto moved = [&](double seconds) {
    return PixelsBetween(node(), shown, BoxAt(now + static_cast<float>(seconds)));
  };
  return SecondsUntilAPixel(moved, kSwellSeconds);
}

void ButtonCloudsEffect::OnFixedUpdate() {
  // The offset advances out of sight too. It wraps at one whole tile, where the repeating picture
  // looks the same: with a parent 100 wide and m_size 2 a tile is 50, so the left edge goes from 0
  // to -50 and starts over.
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
