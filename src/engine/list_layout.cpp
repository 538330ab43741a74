/*
 * Measures the active children, fits the node to their total length if asked, then places them one
 * after another from the top left. The same code serves both axes: `along` and `across` pick x or
 * y out of each vector.
 */
#include "engine/list_layout.h"

#include "engine/node.h"

namespace recollect {

void ListLayout::Arrange() {
  const auto children = ActiveChildren();
  const bool vertical = list_.axis == Axis::Vertical;
  const int along = vertical ? 1 : 0;
  const int across = 1 - along;
  const Vec2 padding = list_.padding.Total();
  const auto count = static_cast<float>(children.size());
  const float gaps = children.empty() ? 0 : list_.spacing * (count - 1);

  const auto sizeOf = [&](const Node& child) {
    const Vec2 room = node().Size() - padding;
    Vec2 size = child.Size();
    if (list_.stretches) size[across] = room[across];
    // Runs only for an existing child, so `count` is at least 1 in this division.
    if (list_.sharesLength) size[along] = (room[along] - gaps) / count;
    return size;
  };

  float length = gaps;
  for (const Node* child : children) length += sizeOf(*child)[along];
  if (list_.fitsContent && vertical) node().SetHeight(length + padding.y);
  if (list_.fitsContent && !vertical) node().SetWidth(length + padding.x);

  // From here on, distances run rightward and downward from the top left.
  const Vec2 room = node().Size() - padding;
  // Alignment counts upward, so y is turned round: 1, the top, becomes 0.
  const Vec2 align{list_.align.x, 1 - list_.align.y};
  // With 100 of room, a length of 80 and an alignment of 0.5, the first child starts 10 in.
  float next = (room[along] - length) * align[along];
  for (Node* child : children) {
    const Vec2 size = sizeOf(*child);
    Vec2 corner{list_.padding.left, list_.padding.top};
    corner[along] += next;
    corner[across] += (room[across] - size[across]) * align[across];
    child->Place(anchor::kTopLeft, {corner.x, -corner.y}, size);
    next += size[along] + list_.spacing;
  }
}

}  // namespace recollect
