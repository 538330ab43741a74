/*
 * Draws one cell of the field in its states: off the road, on it, or in error, with a line piece
 * and an element on top. AddFieldCell creates the nodes and fills the Refs, and Initialize then
 * sets the cell up for a round; the other methods rely on both having run.
 */
#include "games/risky_road/cell.h"

namespace recollect {
namespace {

/// The cells touch, so that neither the line nor the finger meets a gap; only their grounds do not.
constexpr float kGroundInset = 1;
constexpr float kMarkSize = 22;
constexpr float kHopHeight = 6;

}  // namespace

void RR_Cell::Initialize(int index, RR_CellType type, Sprite groundSprite, Sprite solutionSprite,
                         Sprite elementSprite) {
  index_ = index;
  type_ = type;
  groundSprite_ = std::move(groundSprite);
  solutionSprite_ = std::move(solutionSprite);
  // Hidden first whatever the type; the next line brings back obstacles alone, and the animal and
  // the goal wait for HideObstacle.
  elementImage_->SetSprite(std::move(elementSprite)).node().Hide();
  if (type == RR_CellType::Obstacle) ShowElement();
  SetNormalColor();
  HideLine();
}

void RR_Cell::SetNormalColor() {
  groundImage_->SetSprite(groundSprite_);
  isSelected_ = false;
}

void RR_Cell::SetSolutionColor() {
  groundImage_->SetSprite(solutionSprite_);
  isSelected_ = true;
}

void RR_Cell::SetErrorColor() {
  // Leaves isSelected_ as it was, unlike the two methods above.
  groundImage_->SetSprite(errorSprite_);
  AddMark(node(), false, kMarkSize).Place(anchor::kBottomRight, {0, 0}, {kMarkSize, kMarkSize});
}

void RR_Cell::SetLine(RR_LinePiece piece) {
  // The shape is used as an index, so lines must keep the order of RR_LineShape; at() throws for a
  // shape beyond its three sprites.
  lineImage_->SetSprite(lines.at(static_cast<std::size_t>(piece.shape)));
  lineImage_->node().SetRotation(piece.degrees).Show();
}

void RR_Cell::HideObstacle() {
  if (type_ == RR_CellType::Obstacle) {
    elementImage_->node().Hide();
  } else if (type_ != RR_CellType::Nothing) {
    ShowElement();
  }
}

void RR_Cell::ShowElement() {
  Node& element = elementImage_->node().Show().SetScale(0.4f);
  StartTween().Scale(element, 1, 0.25f, Ease::OutBack);
}

void RR_Cell::SetHopping(bool hopping) {
  // The old loop has to stop before the offset is reset, or it could move the element again. This
  // also prevents two loops when hopping is switched on twice.
  hop_.Stop();
  Node& element = elementImage_->node().SetOffset({0, 0});
  if (!hopping) return;
  // One round lasts 0.5 + 0.15 + 0.15 = 0.8 seconds, most of it at rest.
  hop_ = StartTween()
             .Wait(0.5f)
             .Shift(element, {0, kHopHeight}, 0.15f, Ease::OutQuad)
             .Shift(element, {0, 0}, 0.15f, Ease::InQuad)
             .Loop();
}

RR_Cell& AddFieldCell(Node& parent, std::string name) {
  Node& node = parent.AddChild(std::move(name));
  auto& cell = node.Add<RR_Cell>();
  // The target sits on the cell's own node, not on the inset ground, so touches in the gap between
  // two grounds still land on a cell.
  cell.target_ = node.Add<PointerTarget>(Catch::Rect);
  cell.groundImage_ = AddImage(node, "Ground", {});
  cell.groundImage_->node().Fill(Insets::All(kGroundInset));
  cell.lineImage_ = AddImage(node, "Line", {});
  cell.elementImage_ = AddImage(node, "Element", {});
  cell.elementImage_->node().Fill(Insets::All(2 * kGroundInset));
  return cell;
}

}  // namespace recollect
