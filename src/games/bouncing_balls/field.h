// A sport's field with its balls. The level has one, and so has each end panel.
#pragma once

#include <vector>

#include "games/bouncing_balls/ball.h"

namespace recollect {

class BB_Field : public Component {
 public:
  /// Dresses the field for the sport, and lays out its first `activeBalls` balls in rows.
  void SetUp(BB_Theme theme, int activeBalls);
  /// A bounce runs through the balls, again and again, for as long as the field is shown.
  void Cheer() { StartRoutine(Wave()); }

  std::vector<Ref<BB_Balls>> balls;
  Ref<Image> gameField;
  Ref<Shape> background;  ///< Takes the sport's colour.

 private:
  Routine Wave();
};

/// A field that is scaled to fit `place`, and its spectators `crowdTop` units down the background.
BB_Field& AddStadium(Shape& background, Node& place, float crowdTop);

}  // namespace recollect
