// A sport's field with its balls. The level has one, and so has each end panel.
#pragma once

#include <vector>

#include "games/bouncing_balls/ball.h"

namespace recollect {

inline constexpr Vec2 kSportsFieldSize{360, 500};

class BB_Field : public Component {
 public:
  /// Dresses the field for the sport, and lays out its first `activeBalls` balls in rows.
  void SetUp(BB_Theme theme, int activeBalls);
  /// A bounce runs through the balls, again and again, for as long as the field is shown.
  void Cheer() { StartRoutine(Wave()); }

  std::vector<Ref<BB_Balls>> balls;
  Ref<Image> gameField;
  Ref<Shape> background;  ///< Takes the sport's colour, if there is one.

 private:
  Routine Wave();
};

/// `kSportsFieldSize` large, and scaled to fit its parent.
BB_Field& AddSportsField(Node& parent);

}  // namespace recollect
