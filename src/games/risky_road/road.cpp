/*
 * Keeps the road as a stack of cell numbers and works out the piece of line for a cell on it.
 * IsCorrectCell must accept a cell before StepTo gets it, because StepTo does not test for
 * neighbours itself. PieceAt turns the links to the next and the previous cell into an entry of
 * kJoins.
 */
#include "games/risky_road/road.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "engine/log.h"

namespace recollect {
namespace {

using enum RR_Position;
using enum RR_LineShape;

struct Join {
  RR_Position one, other;
  RR_LinePiece piece;
};

constexpr auto kJoins = std::to_array<Join>({
    {CENTER, RIGHT, {End, 0}},
    {CENTER, UP, {End, 90}},
    {CENTER, LEFT, {End, 180}},
    {CENTER, DOWN, {End, 270}},
    {LEFT, RIGHT, {Straight, 0}},
    {UP, DOWN, {Straight, 90}},
    {UP, RIGHT, {Corner, 0}},
    {UP, LEFT, {Corner, 90}},
    {DOWN, LEFT, {Corner, 180}},
    {DOWN, RIGHT, {Corner, 270}},
});

}  // namespace

RR_LinePiece LinePiece(RR_Position from, RR_Position to) {
  for (const auto& [one, other, piece] : kJoins) {
    if ((one == from && other == to) || (one == to && other == from)) return piece;
  }
  return {};
}

bool RR_Road::IsCorrectCell(int cell) const {
  if (IsEmpty()) return false;
  // Compares rows and columns, not bare numbers: with side 3, cells 2 and 3 give 1 + 2 = 3 and are
  // refused.
  return std::abs(cell / side_ - Head() / side_) + std::abs(cell % side_ - Head() % side_) == 1;
}

void RR_Road::StepTo(int cell) {
  // On the road 0, 3, 4, 1 with side 3, a step to 4 is two from the end and pops 1. A step to 0 is
  // four from the end and changes nothing, so no cell is on the road twice.
  const auto found = std::find(roadStack_.begin(), roadStack_.end(), cell);
  if (found == roadStack_.end()) {
    roadStack_.push_back(cell);
  } else if (roadStack_.end() - found == 2) {
    roadStack_.pop_back();
  }
}

RR_LinePiece RR_Road::PieceAt(std::size_t place) const {
  const int cell = roadStack_[place];
  // On the road 0, 3, 4 with side 3, cell 3 links right to 4 and up to 0, which gives a Corner at
  // 0 degrees.
  return LinePiece(place + 1 < roadStack_.size() ? GetLinkPos(cell, roadStack_[place + 1]) : CENTER,
                   place > 0 ? GetLinkPos(cell, roadStack_[place - 1]) : CENTER);
}

RR_Position RR_Road::GetLinkPos(int fromIndex, int toIndex) const {
  const int down = toIndex / side_ - fromIndex / side_;
  const int right = toIndex % side_ - fromIndex % side_;
  if (down == 0 && right == -1) return LEFT;
  if (down == 0 && right == 1) return RIGHT;
  if (right == 0 && down == -1) return UP;
  if (right == 0 && down == 1) return DOWN;
  LogError("WRONG ROAD STACK!!!!");
  return CENTER;
}

}  // namespace recollect
