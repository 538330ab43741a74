// A node's geometry: ways to set its box, and its place on the screen.
#include "engine/draw_order.h"
#include "engine/engine.h"
#include "engine/layout.h"
#include "engine/node.h"

namespace recollect {
namespace {

template <class T>
Node& SetField(Node& node, T Box::*field, T value) {
  // Changes a copy, so that `SetBox` can compare it with the old box and see what differs.
  Box box = node.box();
  box.*field = value;
  return node.SetBox(box);
}

Node& SetPlace(Node& node, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 position,
               Vec2 sizeDelta) {
  Box box = node.box();
  box.anchorMin = anchorMin;
  box.anchorMax = anchorMax;
  box.pivot = pivot;
  box.position = position;
  box.sizeDelta = sizeDelta;
  return node.SetBox(box);
}

/// How far the insets move the centre.
Vec2 Shift(const Insets& insets) {
  // Insets of 30 on the left and 10 on the right give an x of 10. y grows upward, so a larger
  // bottom inset raises the centre.
  return Vec2{insets.left - insets.right, insets.bottom - insets.top} / 2.0f;
}

}  // namespace

// The setters here all end in this method, which keeps the cached placing, the parent's layout and
// the stage in step with the box.
Node& Node::SetBox(const Box& box) {
  if (box_ == box) return *this;
  // Only a change of size disturbs the parent's layout. A new position, scale or rotation does
  // not.
  if (box_.sizeDelta != box.sizeDelta && parent_ && parent_->layout_)
    parent_->layout_->Invalidate();
  box_ = box;
  ForgetPlacing();
  if (activeInTree_) Engine::Current().stage().MarkMoved(*this);
  return *this;
}

Node& Node::Place(Vec2 anchor, Vec2 position, Vec2 size) {
  return SetPlace(*this, anchor, anchor, anchor, position, size);
}

// The anchors span the parent, so the size is given as a difference from the parent's: insets of
// 30 and 10 make the width 40 less.
Node& Node::Fill(Insets insets) {
  return SetPlace(*this, {0, 0}, {1, 1}, anchor::kCentre, Shift(insets), -insets.Total());
}

// Anchors and pivot lie on the top edge, so the position is counted from there, and a top inset of
// 8 becomes a y of -8. The width follows the parent while the height is fixed.
Node& Node::DockTop(float height, Insets insets) {
  return SetPlace(*this, anchor::kTopLeft, anchor::kTopRight, anchor::kTop,
                  {Shift(insets).x, -insets.top}, {-insets.Total().x, height});
}

Node& Node::DockBottom(float height, Insets insets) {
  return SetPlace(*this, anchor::kBottomLeft, anchor::kBottomRight, anchor::kBottom,
                  {Shift(insets).x, insets.bottom}, {-insets.Total().x, height});
}

Node& Node::DockLeft(float width, Insets insets) {
  return SetPlace(*this, anchor::kBottomLeft, anchor::kTopLeft, anchor::kLeft,
                  {insets.left, Shift(insets).y}, {width, -insets.Total().y});
}

Node& Node::DockRight(float width, Insets insets) {
  return SetPlace(*this, anchor::kBottomRight, anchor::kTopRight, anchor::kRight,
                  {-insets.right, Shift(insets).y}, {width, -insets.Total().y});
}

Node& Node::SetAnchors(Vec2 min, Vec2 max) {
  return SetPlace(*this, min, max, box_.pivot, box_.position, box_.sizeDelta);
}

Node& Node::SetPosition(Vec2 position) { return SetField(*this, &Box::position, position); }
Node& Node::SetOffset(Vec2 offset) { return SetField(*this, &Box::offset, offset); }
Node& Node::SetScale(Vec2 scale) { return SetField(*this, &Box::scale, scale); }
Node& Node::SetRotation(float degrees) { return SetField(*this, &Box::rotation, degrees); }
Node& Node::SetOrigin(Vec2 origin) { return SetField(*this, &Box::origin, origin); }

// Asks the parent only where the anchors differ, so the climb ends at the first ancestor whose
// anchors coincide, or at the root.
Vec2 Node::Size() const {
  const bool stretches = parent_ && box_.anchorMin != box_.anchorMax;
  return stretches ? box_.SizeIn(parent_->Size()) : box_.sizeDelta;
}

Node& Node::SetSize(Vec2 size) { return SetWidth(size.x).SetHeight(size.y); }

Node& Node::SetWidth(float width) { return SetLength(0, width); }

Node& Node::SetHeight(float height) { return SetLength(1, height); }

Node& Node::SetLength(int axis, float length) {
  Box box = box_;
  box.SetLength(axis, length);
  return SetBox(box);
}

// Climbs to the root, where the canvas's transform stands in for the root's own box. The node's
// own transform applies first, then each ancestor's.
Transform Node::ToPixels() const {
  if (!parent_) return Engine::Current().stage().CanvasToPixels();
  return parent_->ToPixels() * InParent(parent_->Size());
}

const Transform& Node::InParent(Vec2 parentSize) const {
  // A size that is not a number matches none.
  if (parentSize != inParentOf_) {
    // Worked out again only for another parent size or after `ForgetPlacing`. The returned
    // reference is to this cached value, which a later call may overwrite.
    inParent_ = box_.TransformIn(parentSize);
    inParentOf_ = parentSize;
  }
  return inParent_;
}

Rect Node::PixelRect() const {
  const Vec2 size = Size();
  // The node's own space has its centre at (0, 0), so a size of 100 by 40 starts at (-50, -20).
  return ToPixels().Bounds({-size.x / 2, -size.y / 2, size.x, size.y});
}

bool Node::IsInSight() const {
  Engine& engine = Engine::Current();
  return !engine.drawOrder().Hides(*this) && PixelRect().Overlaps(engine.stage().viewport());
}

Node& Node::CentreOnPixel(Vec2 pixel) {
  if (!parent_) return *this;
  const Vec2 centre = InParent(parent_->Size()).origin;
  // Adds the distance from the present centre to the wanted one, both in the parent's space. With
  // a position of 20, a centre at 50 and a pixel that maps to 80, the position becomes 50.
  return SetPosition(box_.position + parent_->ToPixels().Unmap(pixel) - centre);
}

}  // namespace recollect
