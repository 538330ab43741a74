/*
 * Takes components from creation through their steps to their end and maps a canvas 667 units high
 * onto the screen. Settle wakes and starts what was added; started components enter the three
 * lists that Update, FixedUpdate and Animate walk, and NextStepDue reads those lists to tell how
 * soon one has work. Changes raise version_, which LayOut compares with the version it last
 * arranged. The lists hold references that can go empty, so every walk tests them first.
 */
#include "engine/stage.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "engine/layout.h"

namespace recollect {
namespace {

/// A layout that fits its content changes the one around it, so nested ones take a pass each.
constexpr int kMostLayoutPasses = 8;

}  // namespace

Stage::Stage() : top_(new Node("")) {}

// The canvas has its origin in the middle and y pointing up, while pixel rows count downwards,
// hence the negative scale. In a viewport 1334 pixels high the scale is 2, so the point (10, 20)
// lands 20 pixels right of the centre and 40 above it.
Transform Stage::CanvasToPixels() const {
  const float scale = viewport_.height / kCanvasHeight;
  return {{scale, 0}, {0, -scale}, viewport_.Centre()};
}

void Stage::FitTo(Vec2 pixelSize) {
  // At least one pixel each way keeps the divisions below and the canvas scale from meeting a zero
  // height.
  const Vec2 screen{std::max(pixelSize.x, 1.0f), std::max(pixelSize.y, 1.0f)};
  // A screen that is too wide loses width, one that is too narrow loses height. For 1000 by 1000
  // pixels the width becomes 750, the viewport starts at x = 125, and the canvas is 667 * 750 /
  // 1000 = 500.25 units wide.
  const Vec2 size{std::min(screen.x, std::ceil(screen.y * kWidestAspect)),
                  std::min(screen.y, std::round(screen.x / kNarrowestAspect))};
  const Rect viewport{std::floor((screen.x - size.x) / 2), std::floor((screen.y - size.y) / 2),
                      size.x, size.y};
  if (viewport == viewport_) return;
  viewport_ = viewport;
  top_->box_.sizeDelta = {kCanvasHeight * size.x / size.y, kCanvasHeight};
  top_->ForgetPlacing();
  MarkChanged();
}

void Stage::Settle() {
  // Waking or starting a component may add others, so this repeats until nothing waits. Each batch
  // is moved out of toStart_ first, since OnStart may append to that list during the walk.
  while (hasNewComponents_ || !toStart_.empty()) {
    if (std::exchange(hasNewComponents_, false)) top_->Awaken();
    for (const auto& component : std::exchange(toStart_, {})) {
      if (component && component->IsActive() && !component->started_) StartComponent(*component);
    }
  }
}

void Stage::StartComponent(Component& component) {
  component.started_ = true;
  updated_.emplace_back(component);
  fixedUpdated_.emplace_back(component);
  animated_.emplace_back(component);
  component.OnStart();
}

void Stage::MarkMoved(const Node& node) {
  ++version_;
  for (const Node* each = &node; moving_ && each; each = each->parent()) {
    if (each == moving_) {
      ++changesByMotions_;
      return;
    }
  }
}

void Stage::Update() { Step(updated_, &Component::OnUpdate, &Component::hearsUpdate_); }

void Stage::FixedUpdate() {
  Step(fixedUpdated_, &Component::OnFixedUpdate, &Component::hearsFixedUpdate_);
}

void Stage::Animate() { Step(animated_, &Component::OnAnimate, &Component::hearsAnimate_); }

void Stage::Step(Components& components, void (Component::*step)(), bool Component::*hears) {
  // The steps run inside the pass that compacts the list, so nothing may be added to it meanwhile.
  // The component is read again after its step and must still exist then. An inactive one is not
  // stepped but keeps its place while its flag is set.
  std::erase_if(components, [this, step, hears](const Ref<Component>& ref) {
    Component* component = ref.Get();
    if (component && component->reportedActive_) {
      moving_ = component->MovesByThePixel() ? &component->node() : nullptr;
      (component->*step)();
      moving_ = nullptr;
    }
    return !component || !(component->*hears);
  });
}

Due Stage::NextStepDue() const {
  if (hasNewComponents_ || !toStart_.empty()) return {0, Due::Kind::Settling};
  double soonest = std::numeric_limits<double>::infinity();
  const Component* first = nullptr;
  const auto consider = [&](const Components& components, bool Component::*hears) {
    for (const Ref<Component>& ref : components) {
      const Component* component = ref.Get();
      // One that has not been stepped yet does not know whether it hears the step.
      if (!component || !component->reportedActive_ || !(component->*hears)) continue;
      const double left = component->SecondsUntilNextStep();
      // An infinite wait is never less than soonest, so when no component has work, first stays
      // null and an empty Due is returned.
      if (left < soonest) {
        soonest = left;
        first = component;
      }
    }
  };
  consider(updated_, &Component::hearsUpdate_);
  consider(fixedUpdated_, &Component::hearsFixedUpdate_);
  consider(animated_, &Component::hearsAnimate_);
  if (!first) return {};
  const Due::Kind kind = first->MovesByThePixel() ? Due::Kind::Motion : Due::Kind::Step;
  return {std::max(soonest, 0.0), kind, first};
}

void Stage::LayOut() {
  if (laidOutVersion_ == version_) return;
  std::erase_if(layouts_, [](const Ref<Layout>& layout) { return !layout; });
  bool changed = true;
  for (int pass = 0; changed && pass < kMostLayoutPasses; ++pass) {
    changed = false;
    // By index: arranging may add layouts.
    for (std::size_t i = 0; i < layouts_.size(); ++i) {
      Layout* layout = layouts_[i].Get();
      if (layout && layout->IsActive() && layout->Refresh()) changed = true;
    }
  }
  // Read after the passes, so that the changes which the layouts made themselves do not call for
  // another round.
  laidOutVersion_ = version_;
}

void Stage::LayOutHidden(Node& node) {
  LayOut();
  std::vector<Layout*> hidden;
  const std::function<void(Node&)> collect = [&](Node& each) {
    Layout* layout = each.layout_;
    if (layout && layout->enabled() && !layout->IsActive() && layout->OnlyPlaces()) {
      hidden.push_back(layout);
    }
    for (const auto& child : each.children_) collect(*child);
  };
  collect(node);
  bool changed = true;
  for (int pass = 0; changed && pass < kMostLayoutPasses; ++pass) {
    changed = false;
    // Refresh stands on the left because the short circuit would otherwise skip it once another
    // layout had changed.
    for (Layout* layout : hidden) changed = layout->Refresh() || changed;
  }
}

void Stage::Broadcast(const std::function<void(Component&)>& report) {
  for (Component* component : top_->ComponentsInTree()) {
    // Tested right before each call, since a report to one component may destroy or hide a later
    // one.
    if (component->IsAlive() && component->reportedActive_) report(*component);
  }
}

void Stage::ReportPause(bool paused) {
  Broadcast([paused](Component& component) { component.OnPause(paused); });
}

void Stage::ReportFocus(bool focused) {
  Broadcast([focused](Component& component) { component.OnFocus(focused); });
}

void Stage::ReportLowMemory() {
  Broadcast([](Component& component) { component.OnLowMemory(); });
}

void Stage::ReportQuit() {
  Broadcast([](Component& component) { component.OnQuit(); });
}

void Stage::DestroySceneRoots() {
  for (Node* root : top_->Children()) {
    if (!root->persistent_) root->Destroy();
  }
}

// The loop reads the last child anew each time and relies on Destroy taking it out of children_ at
// once.
void Stage::DestroyAllRoots() {
  // The scene first and the managers in reverse, so that each can still use those made before it.
  DestroySceneRoots();
  while (!top_->children_.empty()) top_->children_.back()->Destroy();
}

}  // namespace recollect
