/*
 * Turns pointer and wheel signals into the vertical position of the content node. While a drag
 * lasts, Drag places the content and OnUpdate measures its speed; after release, Glide carries
 * that speed on and pulls the content back inside its range. A scroll of 0 is the top and Range()
 * is the bottom.
 */
#include "engine/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime.h"

namespace recollect {
namespace {

constexpr float kUnitsPerNotch = 64;
/// How far a drag can pull the content past its end.
constexpr float kOverscrollLimit = 90;
// Rates of exponential decay, per second.
constexpr float kGlideFriction = 2.6f;
constexpr float kEdgeFriction = 30;
constexpr float kSpringRate = 14;
constexpr float kVelocitySmoothing = 18;
/// In units a second; anything slower is at rest.
constexpr float kRestSpeed = 8;
constexpr float kRestDistance = 0.2f;

// The share that is left after this frame, whatever its length, so motion hardly depends on the
// frame rate.
float Decay(float rate) { return std::exp(-rate * DeltaTime()); }

}  // namespace

void ScrollView::OnCreate() {
  node().SetClips(true);
  Pressed.Subscribe(*this, [this] { velocity_ = 0; });
  DragBegan.Subscribe(*this, &ScrollView::BeginDrag);
  Dragged.Subscribe(*this, &ScrollView::Drag);
  DragEnded.Subscribe(*this, [this] { dragging_ = false; });
  Cancelled.Subscribe(*this, [this] { dragging_ = false; });
  Wheeled.Subscribe(*this, &ScrollView::Wheel);
}

// Content that fits has a range of 0 and counts as at the top, which also avoids dividing by 0.
float ScrollView::NormalizedPosition() const { return Range() > 0 ? 1 - Scroll() / Range() : 1; }

void ScrollView::SetNormalizedPosition(float position) {
  velocity_ = 0;
  SetScroll((1 - position) * Range());
}

void ScrollView::CentreOn(const Node& item) {
  velocity_ = 0;
  SetScroll(std::clamp(Scroll() - item.CentreIn(node()).y, 0.0f, Range()));
}

float ScrollView::Range() const { return std::max(0.0f, content_->Size().y - node().Size().y); }

void ScrollView::SetScroll(float scroll) {
  content_->SetPosition({content_->position().x, scroll});
}

float ScrollView::PointerHeight() const { return node().ToPixels().Unmap(PointerPixel()).y; }

void ScrollView::BeginDrag() {
  dragging_ = true;
  // Keeps the content under the pointer: scroll 100 at height 300 stores -200, so height 340 gives
  // scroll 140.
  dragStart_ = Scroll() - PointerHeight();
  lastScroll_ = Scroll();
  velocity_ = 0;
  Scrolled.Raise();
}

void ScrollView::Drag() {
  const float wanted = dragStart_ + PointerHeight();
  const float inside = std::clamp(wanted, 0.0f, Range());
  const float beyond = wanted - inside;
  // The pull past an end weakens with distance and never reaches the limit: 180 units beyond move
  // the content 45.
  SetScroll(inside + beyond * kOverscrollLimit / (std::abs(beyond) + 2 * kOverscrollLimit));
}

void ScrollView::Wheel(float notches) {
  Scrolled.Raise();
  velocity_ = 0;
  SetScroll(std::clamp(Scroll() + notches * kUnitsPerNotch, 0.0f, Range()));
}

void ScrollView::OnUpdate() {
  // Without elapsed time, the speed below would divide by 0.
  if (DeltaTime() <= 0) return;
  if (!dragging_) return Glide();
  const float speed = (Scroll() - lastScroll_) / DeltaTime();
  lastScroll_ = Scroll();
  velocity_ = Lerp(speed, velocity_, Decay(kVelocitySmoothing));
}

double ScrollView::SecondsUntilNextStep() const {
  // The exact comparisons can hold because Glide sets a slow velocity to 0 and lands on the
  // clamped value itself.
  const bool resting = velocity_ == 0 && Scroll() == std::clamp(Scroll(), 0.0f, Range());
  return dragging_ || !resting ? 0 : kNothingDue;
}

void ScrollView::Glide() {
  const float moved = Scroll() + velocity_ * DeltaTime();
  const float inside = std::clamp(moved, 0.0f, Range());
  const float beyond = (moved - inside) * Decay(kSpringRate);
  velocity_ *= Decay(moved == inside ? kGlideFriction : kEdgeFriction);
  if (std::abs(velocity_) < kRestSpeed) velocity_ = 0;
  SetScroll(std::abs(beyond) < kRestDistance ? inside : inside + beyond);
}

}  // namespace recollect
