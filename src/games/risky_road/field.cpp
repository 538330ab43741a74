/*
 * Builds the grid of a round and keeps the look of its cells in step with one road. Populate comes
 * first, since the other methods work on the cells it makes, and a cell has the same number in the
 * layout, in cellsInGame_ and on the road. StartRoad, StepTo and DiscardRoad change road_ and then
 * redraw through SetLines, while RevealObstacles counts the obstacles among the selected cells.
 */
#include "games/risky_road/field.h"

#include "engine/random.h"

namespace recollect {
namespace {

Sprite ElementOf(RR_CellType type, const RR_ThemeArt& art, Random& random) {
  switch (type) {
    case RR_CellType::Character: return art.animal;
    case RR_CellType::Obstacle: return random.Pick(art.obstacles);
    case RR_CellType::Goal: return art.goal;
    case RR_CellType::Nothing: break;
  }
  return {};
}

}  // namespace

void RR_Field::Populate(const RR_Layout& layout, int side, const RR_ThemeArt& art, Random& random) {
  node().DestroyChildren();
  cellsInGame_.clear();
  // Drops the old road and takes the new row width in one go, as cell numbers have a meaning for
  // one side only.
  road_ = RR_Road(side);
  cellContainer_->Edit().columns = side;
  for (int index = 0; index < std::ssize(layout); ++index) {
    RR_Cell& cell = AddFieldCell(node(), "Cell_" + std::to_string(index));
    const Sprite& ground = random.Pick(art.grounds);
    cell.Initialize(index, layout[index], ground, art.solution,
                    ElementOf(layout[index], art, random));
    cellsInGame_.emplace_back(cell);
  }
}

void RR_Field::HideObstacles() {
  for (const auto& cell : cellsInGame_) cell->HideObstacle();
  SetLines();
}

int RR_Field::RevealObstacles() {
  int errors = 0;
  for (const auto& cell : cellsInGame_) {
    if (cell->type() != RR_CellType::Obstacle) continue;
    cell->ShowElement();
    if (!cell->IsSelected()) continue;
    cell->SetErrorColor();
    ++errors;
  }
  return errors;
}

bool RR_Field::RoadEndsOnGoal() const {
  // HasRoad is tested first because Head reads the back of the vector, which must not be empty.
  return HasRoad() && cellsInGame_[road_.Head()]->type() == RR_CellType::Goal;
}

void RR_Field::StartRoad(int cellIndex) {
  road_.Start(cellIndex);
  SetLines();
}

// True says only that the cell is next to the head: the road may have grown, shrunk or stayed as
// it was.
bool RR_Field::StepTo(int cellIndex) {
  if (!road_.IsCorrectCell(cellIndex)) return false;
  road_.StepTo(cellIndex);
  SetLines();
  return true;
}

void RR_Field::DiscardRoad() {
  road_.Clear();
  SetLines();
}

void RR_Field::SetLines() {
  // Resets the whole grid before painting the road, so a cell that a step back took off the road
  // loses its colour and line.
  for (const auto& cell : cellsInGame_) {
    cell->SetNormalColor();
    cell->HideLine();
    cell->SetHopping(cell->type() == RR_CellType::Character && !HasRoad());
  }
  const std::vector<int>& road = road_.cells();
  for (std::size_t place = 0; place < road.size(); ++place) {
    RR_Cell& cell = *cellsInGame_[road[place]];
    cell.SetSolutionColor();
    if (road.size() > 1) cell.SetLine(road_.PieceAt(place));
  }
}

RR_Field& AddRoadField(Node& node) {
  auto& field = node.Centre({0, 0}).Add<RR_Field>();
  field.cellContainer_ = node.Add<GridLayout>(Grid{.fitsContent = true});
  return field;
}

}  // namespace recollect
