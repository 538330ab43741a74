/*
 * Flattens the active tree into a list sorted from back to front, which painting walks forwards
 * and hit tests walk backwards. Nodes rebuilds the list when the stage's version has changed:
 * Collect places each node from its parent's entry, and SortByOrder then applies the canvas
 * orders. The same walk finds the topmost opaque box over the canvas, which lets Paint skip what
 * lies beneath and Hides answer for single nodes. PaintHiddenPictures goes through the tree
 * itself, since inactive nodes are not in the list.
 */
#include "engine/draw_order.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/canvas.h"
#include "engine/graphic.h"
#include "engine/image.h"
#include "engine/pointer_target.h"
#include "engine/stage.h"

namespace recollect {
namespace {

bool Holds(const Rect& outer, const Rect& inner) {
  return outer.x <= inner.x && outer.y <= inner.y && outer.Max().x >= inner.Max().x &&
         outer.Max().y >= inner.Max().y;
}

}  // namespace

bool PlacedNode::Draws() const { return graphic && opacity * graphic->color().a > 0; }

OpaqueArea PlacedNode::OpaquePixels() const {
  if (!graphic || opacity * graphic->TintedColor().a < 1 || !IsUpright()) return {};
  const OpaqueArea opaque = graphic->OpaqueRect(LocalRect());
  return toPixels.Covered(opaque);
}

const std::vector<PlacedNode>& DrawOrder::Nodes() {
  // The exchange stores the new version while handing back the old one, so one line both tests for
  // a change and remembers it.
  if (std::exchange(version_, stage_.version()) == stage_.version()) return nodes_;
  nodes_.clear();
  ends_.clear();
  // `ends_` keeps bare pointers, and a node made later may get the address of one that has gone.
  // Hides turns such a node away by its number, before it can match the old entry.
  firstUnlisted_ = Node::made_.load(std::memory_order_relaxed);
  cover_ = nullptr;
  const PlacedNode top = Top();
  for (const auto& root : stage_.top().children_) Collect(*root, top);
  const auto isBehind = [](const PlacedNode& a, const PlacedNode& b) { return a.order < b.order; };
  // For the cover `through` is its own index, so painting starts with the cover itself. If the
  // list is then sorted, the index has to follow the entry to its new place.
  firstShown_ = cover_ ? coverListed_.through : 0;
  if (!std::is_sorted(nodes_.begin(), nodes_.end(), isBehind)) {
    const std::vector<std::size_t> movedTo = SortByOrder();
    if (cover_) firstShown_ = movedTo[firstShown_];
  }
  return nodes_;
}

// Sorts indices rather than entries, because `within` refers to entries by index and must be
// translated. With orders 5, 0, 0 `sorted` is 1, 2, 0 and `movedTo` is 2, 0, 1, so a `within` of 0
// becomes 2.
std::vector<std::size_t> DrawOrder::SortByOrder() {
  std::vector<std::size_t> sorted(nodes_.size());
  std::iota(sorted.begin(), sorted.end(), 0);
  std::stable_sort(sorted.begin(), sorted.end(), [this](std::size_t a, std::size_t b) {
    return nodes_[a].order < nodes_[b].order;
  });
  std::vector<std::size_t> movedTo(sorted.size());
  for (std::size_t i = 0; i < sorted.size(); ++i) movedTo[sorted[i]] = i;
  spare_.clear();
  for (const std::size_t from : sorted) {
    PlacedNode& placed = spare_.emplace_back(nodes_[from]);
    if (placed.within != kNoEntry) placed.within = movedTo[placed.within];
  }
  nodes_.swap(spare_);
  return movedTo;
}

inline bool DrawOrder::CoversCanvas(const PlacedNode& placed) const {
  // Most boxes are smaller than the canvas, which their size tells before their corners are worked
  // out or their graphic is asked where it is opaque. A pixel spares the rounding of either side.
  const Rect& viewport = stage_.viewport();
  const Transform& toPixels = placed.toPixels;
  if (!placed.graphic || !placed.IsUpright() ||
      std::abs(toPixels.xAxis.x * placed.size.x) + 1 < viewport.width ||
      std::abs(toPixels.yAxis.y * placed.size.y) + 1 < viewport.height) {
    return false;
  }
  return Holds(placed.clip, viewport) && Holds(placed.PixelRect(), viewport) &&
         placed.OpaquePixels().Holds(viewport);
}

bool DrawOrder::Hides(const Node& node) const {
  // Once the box has gone its screen shows again, even before the list is built anew.
  const Node* cover = cover_.Get();
  if (!cover || !cover->activeInTree_ || node.number_ >= firstUnlisted_) return false;
  const auto listed = std::find_if(ends_.begin(), ends_.end(),
                                   [&node](const auto& each) { return each.first == &node; });
  // A node's `through` counts the entries up to its end, while the cover's is its index. With the
  // cover at index 3 in the same canvas order, a node that ended at 3 filled only indices below it
  // and is hidden; the cover itself ended at 4 or later and is not.
  return listed != ends_.end() && !coverListed_.EndsBefore(listed->second);
}

PlacedNode DrawOrder::Top() const {
  return {
      .toPixels = stage_.CanvasToPixels(), .size = stage_.top().Size(), .clip = stage_.viewport()};
}

PlacedNode DrawOrder::Place(Node& node, const PlacedNode& parent) const {
  PlacedNode placed = parent;
  placed.node = &node;
  placed.toPixels = parent.toPixels * node.InParent(parent.size);
  placed.size = node.box_.SizeIn(parent.size);
  // A canvas takes its own order and starts again from the whole viewport, so the clipping of its
  // ancestors does not reach it.
  if (node.canvas_) {
    placed.order = node.canvas_->order();
    placed.clip = stage_.viewport();
  }
  if (node.clips_) placed.clip = placed.clip.Intersection(placed.PixelRect());
  return placed;
}

DrawOrder::Collected DrawOrder::Collect(Node& node, const PlacedNode& parent) {
  if (!node.active_) return {};
  PlacedNode placed = Place(node, parent);
  placed.graphic = node.graphic_ && node.graphic_->enabled() ? node.graphic_ : nullptr;
  placed.opacity *= node.opacity_;
  const bool drawn = placed.Draws();
  PointerTarget* own =
      node.pointerTarget_ && node.pointerTarget_->enabled() ? node.pointerTarget_ : nullptr;
  const std::size_t index = nodes_.size();
  if (own && own->covers()) {
    placed.cover = own;
    // A new cover starts afresh, so a control outside it cannot claim presses on its pictures.
    // Another target inside a cover puts its own index here instead, and its descendants inherit
    // that through `placed`.
    placed.within = kNoEntry;
  } else if (own && placed.cover) {
    placed.within = index;
  }
  // A cover's pictures, its own among them, catch for it where they are drawn.
  const bool catchesWhereDrawn = !own || own->catches() == Catch::Drawn;
  placed.target = catchesWhereDrawn ? (drawn ? placed.cover : nullptr) : own;
  placed.takesPointer = parent.takesPointer && node.takesPointer_;

  const bool listed = placed.graphic || placed.target;
  if (listed) nodes_.push_back(placed);
  Listed end{placed.order, nodes_.size()};
  if (listed && CoversCanvas(placed)) {
    const Listed here{placed.order, index};
    // A later box wins within the same canvas order, but one on a lower canvas does not replace a
    // cover above it.
    if (!cover_ || !here.EndsBefore(coverListed_)) {
      cover_ = node;
      coverListed_ = here;
    }
  }
  bool drawsBelow = false;
  for (const auto& child : node.children_) {
    if (!child->active_) continue;
    const Collected below = Collect(*child, placed);
    drawsBelow = drawsBelow || below.draws;
    // Keeps the furthest end in sorted order, so a child on a higher canvas above the cover stops
    // its ancestors from counting as hidden.
    if (end.EndsBefore(below.end)) end = below.end;
  }
  ends_.emplace_back(&node, end);
  if (listed && placed.target) {
    // Written after the children, since a target that catches WhileDrawn depends on whether
    // anything below it draws. It goes through the index because the children's entries may have
    // moved the vector's storage.
    nodes_[index].catches = placed.target->catches() != Catch::WhileDrawn || drawn || drawsBelow;
  }
  return {drawn || drawsBelow, end};
}

void DrawOrder::PaintHiddenPictures(Node& node, DrawList& list) {
  std::vector<Node*> fromTop;
  Node* above = &node;
  for (; above && above != &stage_.top(); above = above->parent()) fromTop.push_back(above);
  if (!above) return;
  PlacedNode placed = Top();
  bool hidden = false;
  // Stops short of the node itself, which CollectHiddenPictures places. Place leaves the opacity
  // alone, so it stays 1 and the pictures are painted as opaque.
  for (auto each = fromTop.rbegin(); each + 1 != fromTop.rend(); ++each) {
    placed = Place(**each, placed);
    hidden = hidden || !(*each)->active_ || (*each)->opacity_ <= 0;
  }
  CollectHiddenPictures(node, placed, hidden, list);
}

void DrawOrder::CollectHiddenPictures(Node& node, const PlacedNode& parent, bool hidden,
                                      DrawList& list) {
  const PlacedNode placed = Place(node, parent);
  hidden = hidden || !node.active_ || node.opacity_ <= 0;
  if (auto* image = dynamic_cast<Image*>(node.graphic_); image && hidden) {
    Painter painter(list, placed);
    image->Paint(painter);
  }
  for (const auto& child : node.children_) CollectHiddenPictures(*child, placed, hidden, list);
}

bool DrawOrder::CatchesAt(const PlacedNode& placed, Vec2 pixel) {
  // A determinant of 0, as from a scale of zero, has no inverse to map the pixel back with.
  if (!placed.catches || !placed.takesPointer || !placed.clip.Contains(pixel) ||
      placed.toPixels.Determinant() == 0) {
    return false;
  }
  const Vec2 point = placed.toPixels.Unmap(pixel);
  if (!placed.LocalRect().Contains(point)) return false;
  // Scales the point so that the ellipse within the box becomes a unit circle. In a round target
  // of 200 by 100, the point (80, 40) gives 0.8 and 0.8, whose squares add up to 1.28: a miss,
  // though the rectangle holds it.
  const Vec2 share = point / (placed.size / 2.0f);
  return !placed.target->round() || share.x * share.x + share.y * share.y <= 1;
}

PointerTarget* DrawOrder::HitTest(Vec2 pixel) {
  const auto& nodes = Nodes();
  for (std::size_t index = nodes.size(); index-- > 0;) {
    const PlacedNode& placed = nodes[index];
    if (!CatchesAt(placed, pixel)) continue;
    // A target within a cover takes what it catches itself, also where its children draw.
    if (placed.within != kNoEntry && CatchesAt(nodes[placed.within], pixel)) {
      return nodes[placed.within].target;
    }
    return placed.target;
  }
  return nullptr;
}

void DrawOrder::Paint(DrawList& list) {
  list.items.clear();
  // Must come before `firstShown_` is read, as rebuilding the list sets it.
  const auto& nodes = Nodes();
  for (auto each = nodes.begin() + static_cast<std::ptrdiff_t>(firstShown_); each != nodes.end();
       ++each) {
    const PlacedNode& placed = *each;
    if (!placed.graphic || placed.opacity <= 0) continue;
    Painter painter(list, placed);
    placed.graphic->Paint(painter);
  }
}

}  // namespace recollect
