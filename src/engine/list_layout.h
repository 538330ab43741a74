// Lines a node's active children up, top to bottom or left to right. Each keeps its own length
// along the list: give it one with `SetHeight` or `SetWidth`.
#pragma once

#include <cstdint>

#include "engine/box.h"
#include "engine/layout.h"

namespace recollect {

enum class Axis : std::uint8_t { Horizontal, Vertical };

struct List {
  Axis axis = Axis::Vertical;
  float spacing = 0;
  Insets padding;
  /// Where the children lie when the node is larger than they are.
  Vec2 align = anchor::kCentre;
  /// The children are made as wide as a vertical list, or as high as a horizontal one.
  bool stretches = true;
  /// The children share the list's length equally instead of keeping their own.
  bool sharesLength = false;
  /// The node takes the length of its children.
  bool fitsContent = false;
};

class ListLayout : public Layout {
 public:
  explicit ListLayout(const List& list = {}) : list_(list) {}

  const List& list() const { return list_; }
  List& Edit() {
    Invalidate();
    return list_;
  }

 private:
  void Arrange() override;

  List list_;
};

}  // namespace recollect
