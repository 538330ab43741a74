// The road that a finger draws from cell to cell, and the pieces of line that show it.
#pragma once

#include <cstdint>
#include <vector>

namespace recollect {

/// Where a neighbour lies; `CENTER` stands for none.
enum class RR_Position : std::uint8_t { UP, DOWN, LEFT, RIGHT, CENTER };

/// As drawn, an end points right, a straight lies level, and a corner joins up and right.
enum class RR_LineShape : std::uint8_t { End, Straight, Corner };

struct RR_LinePiece {
  RR_LineShape shape = RR_LineShape::End;
  float degrees = 0;  ///< Anticlockwise.

  bool operator==(const RR_LinePiece&) const = default;
};

/// The piece that joins two sides of a cell, in either order.
RR_LinePiece LinePiece(RR_Position from, RR_Position to);

/// Cells are numbered row by row. Each cell of the road lies next to the one before it.
class RR_Road {
 public:
  explicit RR_Road(int side = 1) : side_(side) {}

  /// From the animal to the head.
  const std::vector<int>& cells() const { return roadStack_; }
  bool IsEmpty() const { return roadStack_.empty(); }
  int Head() const { return roadStack_.back(); }

  void Start(int cell) { roadStack_ = {cell}; }
  void Clear() { roadStack_.clear(); }
  /// The road has begun, and the cell shares an edge with its head.
  bool IsCorrectCell(int cell) const;
  /// To a correct cell: the one before the head takes the head back, a free one becomes the head,
  /// and any other leaves the road as it is.
  void StepTo(int cell);

  /// The line through the cell at that place in `cells()`.
  RR_LinePiece PieceAt(std::size_t place) const;

 private:
  RR_Position GetLinkPos(int fromIndex, int toIndex) const;

  int side_;
  std::vector<int> roadStack_;
};

}  // namespace recollect
