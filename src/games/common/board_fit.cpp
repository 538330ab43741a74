#include "games/common/board_fit.h"

#include <algorithm>

namespace recollect {
namespace {

/// Once the area has lost this much height, the board is in its very middle.
constexpr float kShrinkToCentre = 120;

/// From the node's space to its parent's, as its box alone places it.
Transform ToParent(const Node& node) { return node.box().TransformIn(node.parent()->Size()); }

}  // namespace

Vec2 BoardFit::Room() const {
  const Vec2 size = board_->Size();
  const Rect board = (ToParent(*board_->parent()) * ToParent(*board_))
                         .Bounds({-size.x / 2, -size.y / 2, size.x, size.y});
  if (board.IsEmpty()) return {1, 0};

  const Vec2 room = area_->Size();
  const float scale = std::min({1.0f, room.x / board.width, room.y / board.height});

  // Heights from here on are measured from the middle of the play area at its full size.
  Box resting = node().box();
  resting.offset = {0, 0};
  const float areaY =
      ToParent(*area_).origin.y - resting.TransformIn(node().parent()->Size()).origin.y;
  const float boardY = board.Centre().y * scale;
  const float shrunk = std::clamp((node().Size().y - room.y) / kShrinkToCentre, 0.0f, 1.0f);
  const float play = std::max(0.0f, (room.y - board.height * scale) / 2) * (1 - shrunk);
  return {scale, std::clamp(boardY, areaY - play, areaY + play) - boardY};
}

void BoardFit::Arrange() {
  const Vec2 fit = Room();
  node().SetScale(fit.x).SetOffset({0, fit.y});
}

}  // namespace recollect
