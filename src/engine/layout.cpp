/*
 * Redoes a layout only when it is marked dirty or its Room() differs from the one it was last
 * arranged for.
 */
#include "engine/layout.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/node.h"

namespace recollect {

void Layout::Invalidate() {
  dirty_ = true;
  Engine::Current().stage().MarkChanged();
}

bool Layout::Refresh() {
  if (!dirty_ && Room() == arrangedFor_) return false;
  Arrange();
  // Only now: sizing the children has just invalidated this very layout.
  dirty_ = false;
  // Room() is read again because Arrange may have resized the node itself, as a grid that fits its
  // content does.
  arrangedFor_ = Room();
  return true;
}

Vec2 Layout::Room() const { return node().Size(); }

std::vector<Node*> Layout::ActiveChildren() const {
  auto children = node().Children();
  std::erase_if(children, [](const Node* child) { return !child->active(); });
  return children;
}

Vec2 ScaleToFit::Room() const {
  const Vec2 size = node().Size();
  return size.x > 0 && size.y > 0 ? node().parent()->Size() / size : Vec2{1, 1};
}

void ScaleToFit::Arrange() {
  const Vec2 fits = Room();
  // A 600 by 200 node in a 300 by 200 parent gives (0.5, 1) and is scaled by 0.5.
  node().SetScale(std::max(0.0f, std::min({fits.x, fits.y, largestScale_})));
}

Vec2 ReferenceWidth::Room() const { return node().parent()->Size(); }

void ReferenceWidth::Arrange() {
  const Vec2 room = Room();
  // With width_ 1000 and a 500 by 800 parent, the node becomes 1000 by 1600 at scale 0.5.
  if (room.x > 0) node().Centre({width_, width_ * room.y / room.x}).SetScale(room.x / width_);
}

}  // namespace recollect
