// The active tree flattened from back to front: what drawing, hit tests and the driver all read.
#pragma once

#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "engine/node.h"
#include "engine/ref.h"
#include "platform/display.h"

namespace recollect {

class Graphic;
class PointerTarget;
class Stage;

/// Stands for no entry of the list.
inline constexpr std::size_t kNoEntry = std::numeric_limits<std::size_t>::max();

/// A node that shows something or takes the pointer, and where it ends up on the screen.
struct PlacedNode {
  Node* node = nullptr;
  Graphic* graphic = nullptr;
  /// Its own, or for a picture in a cover, the cover's: what a press that it catches reaches.
  PointerTarget* target = nullptr;
  /// The cover that it lies in.
  PointerTarget* cover = nullptr;
  /// Where the nearest target between it and its cover, such as a control, is listed: that takes
  /// the presses that it catches itself.
  std::size_t within = kNoEntry;
  Transform toPixels;
  Vec2 size{0, 0};
  Rect clip;
  float opacity = 1;
  int order = 0;
  bool takesPointer = true;
  /// Its rectangle catches the pointer for its target now, as the target's way of catching says.
  bool catches = false;

  /// Something of it can be seen: it has a graphic, and neither the graphic's colour nor the
  /// node's opacity is wholly transparent.
  bool Draws() const;
  Rect LocalRect() const { return {-size.x / 2, -size.y / 2, size.x, size.y}; }
  Rect PixelRect() const { return toPixels.Bounds(LocalRect()); }
  /// Its rectangle keeps its sides along the screen's.
  bool IsUpright() const { return toPixels.xAxis.y == 0 && toPixels.yAxis.x == 0; }
  /// Where its graphic hides what lies beneath it: its `OpaqueRect` in pixels, if it is drawn whole
  /// and upright.
  OpaqueArea OpaquePixels() const;
};

class DrawOrder {
 public:
  explicit DrawOrder(Stage& stage) : stage_(stage) {}

  /// Valid until the tree changes.
  const std::vector<PlacedNode>& Nodes();
  /// The topmost target under that pixel, or none.
  PointerTarget* HitTest(Vec2 pixel);
  /// Leaves out what lies wholly beneath the topmost opaque box over the whole canvas, such as the
  /// menu under a screen opened over it.
  void Paint(DrawList& list);
  /// All that the node draws lay beneath such a box when the list was last built. That is at most
  /// a frame late, as the list is built again once something has changed and it is read.
  bool Hides(const Node& node) const;
  /// The pictures of that part of the tree that are hidden or transparent now, as they would be
  /// drawn if all of it were shown and opaque: to be prepared before they are.
  void PaintHiddenPictures(Node& node, DrawList& list);

 private:
  PlacedNode Top() const;
  /// Where a node ends up in its parent, whether it is shown or not.
  PlacedNode Place(Node& node, const PlacedNode& parent) const;
  /// Where the list held the end of what a node and its descendants draw.
  struct Listed {
    int order = 0;
    /// How many items were listed, in the order of the tree, up to its end.
    std::size_t through = 0;

    /// Whether it ends before `other` in the sorted list, which keeps the order of the tree
    /// within each canvas order.
    bool EndsBefore(const Listed& other) const {
      return order < other.order || (order == other.order && through < other.through);
    }
  };
  /// What a node and its descendants came to.
  struct Collected {
    /// Anything at or below the node is drawn.
    bool draws = false;
    Listed end;
  };
  /// Lists the node and its descendants, if it is active.
  Collected Collect(Node& node, const PlacedNode& parent);
  /// Paints every pixel of the canvas, whatever lies beneath it.
  bool CoversCanvas(const PlacedNode& placed) const;
  /// Sorts the list by canvas order, keeping the order of the tree within each, and returns where
  /// each entry has gone.
  std::vector<std::size_t> SortByOrder();
  /// Whether the entry catches a press at that pixel.
  static bool CatchesAt(const PlacedNode& placed, Vec2 pixel);
  void CollectHiddenPictures(Node& node, const PlacedNode& parent, bool hidden, DrawList& list);

  Stage& stage_;
  std::vector<PlacedNode> nodes_;
  /// What the list held before it was last sorted, kept for its memory.
  std::vector<PlacedNode> spare_;
  std::uint64_t version_ = 0;
  /// Where each active node ended when the list was last built. It is searched by the node, which
  /// stays cheaper than an index for the few nodes that ask each frame.
  std::vector<std::pair<const Node*, Listed>> ends_;
  /// The number of the first node made since.
  std::uint64_t firstUnlisted_ = 0;
  /// The topmost box that covers the canvas, and where it was listed.
  Ref<Node> cover_;
  Listed coverListed_;
  std::size_t firstShown_ = 0;
};

}  // namespace recollect
