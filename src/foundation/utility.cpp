/*
 * Finds nodes, measures them in world units, tests what lies under the pointer and offers short
 * waiting routines.
 */
#include "foundation/utility.h"

#include <glm/geometric.hpp>

#include "engine/engine.h"

namespace recollect::Utility {

Node* GetFirstInactiveChildren(const Node& parent) {
  for (Node* child : parent.Children()) {
    if (!child->active()) return child;
  }
  return nullptr;
}

Rect CameraWorldRect() { return ToWorldRect(TreeTop()); }

Rect ToWorldRect(const Node& element) {
  // Goes from the element's own units to pixels, then back through the top node's mapping into the
  // world's.
  const auto toWorld = [&](Vec2 own) {
    return TreeTop().ToPixels().Unmap(element.ToPixels()(own));
  };
  const Vec2 half = element.Size() / 2.0f;
  const Vec2 corner = toWorld(-half);
  // The sides are measured as distances between corners, so a turned element keeps its own width
  // and height.
  return {corner.x, corner.y, glm::distance(corner, toWorld({half.x, -half.y})),
          glm::distance(corner, toWorld({-half.x, half.y}))};
}

bool IsOverGUI() { return Engine::Current().drawOrder().HitTest(PointerPixel()) != nullptr; }

Routine WaitForAnimation(Ref<Animator> animator) {
  if (animator) co_await Seconds(animator->CurrentLength());
}

Routine CallAfterFrames(int frameCount, std::function<void()> function) {
  // A count of zero or less waits for no frame.
  for (; frameCount > 0; --frameCount) co_await NextFrame();
  function();
}

}  // namespace recollect::Utility
