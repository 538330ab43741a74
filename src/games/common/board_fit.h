// Keeps a game's board inside the play area. A board that is too large is scaled down as a whole,
// and when the area shrinks to make way for the result, the board moves into the middle of what
// is left.
#pragma once

#include "engine/layout.h"
#include "engine/node.h"

namespace recollect {

/// Sits on an ancestor of the board that is as large as the whole play area.
class BoardFit : public Layout {
 public:
  /// `area` is a sibling of the layout's node; `board` is a child of one of its children.
  BoardFit(Node& area, Node& board) : area_(area), board_(board) {}

 private:
  /// The scale and the vertical offset that make the board fit.
  Vec2 Room() const override;
  void Arrange() override;

  Ref<Node> area_;
  Ref<Node> board_;
};

}  // namespace recollect
