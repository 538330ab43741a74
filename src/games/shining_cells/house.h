// The setting of shining cells: a house in a street at night, whose windows are the grid.
#pragma once

#include "engine/grid_layout.h"
#include "engine/node.h"

namespace recollect {

class Shape;

/// Stands at the bottom of its node, and gives the node its own width.
class SC_House : public Component {
 public:
  /// Builds the walls around a grid of that many columns and rows. The door and what sits on the
  /// roof get the height that is left.
  void FitAround(int side, float cellSize);

  Ref<GridLayout> cellContainer_;
  Ref<Node> wall_;
  Ref<Node> door_;
  Ref<Node> rooftop_;
};

/// The street is part of `plot` and reaches far beyond it, so that scaling it zooms the whole view.
SC_House& AddHouse(Node& plot);

/// Darkens the ground, and puts the moon and the stars on it. `moon` is in fractions of the ground.
void AddNightSky(Shape& ground, Vec2 moon);

}  // namespace recollect
