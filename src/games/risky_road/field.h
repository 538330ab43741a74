// The grid of one round, in a theme, with the road that is drawn across it.
#pragma once

#include <vector>

#include "engine/grid_layout.h"
#include "games/risky_road/cell.h"
#include "games/risky_road/scenery.h"

namespace recollect {

class RR_Field : public Component {
 public:
  const std::vector<Ref<RR_Cell>>& cells() const { return cellsInGame_; }

  /// New cells with no road. Their grounds and obstacle pictures are drawn from the theme's.
  void Populate(const RR_Layout& layout, int side, const RR_ThemeArt& art, Random& random);
  void SetCellSize(float size) const { cellContainer_->Edit().cellSize = {size, size}; }

  /// Shows the animal and its goal in their place.
  void HideObstacles();
  /// Shows them again, marks those on the road, and returns how many those are.
  int RevealObstacles();

  bool HasRoad() const { return !road_.IsEmpty(); }
  bool RoadEndsOnGoal() const;
  void StartRoad(int cellIndex);
  /// False, and nothing happens, unless the cell lies next to the head of the road.
  bool StepTo(int cellIndex);
  void DiscardRoad();

  Ref<GridLayout> cellContainer_;

 private:
  /// Makes every cell show the road as it is now.
  void SetLines();

  std::vector<Ref<RR_Cell>> cellsInGame_;
  RR_Road road_;
};

/// Makes the node a field, as large as its cells.
RR_Field& AddRoadField(Node& node);

}  // namespace recollect
