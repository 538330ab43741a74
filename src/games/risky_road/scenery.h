// The three themes of risky road (a meadow, a beach and a kitchen) and the backdrop that shows one.
#pragma once

#include <array>
#include <cstdint>

#include "theme/pieces.h"

namespace recollect {

enum class RR_Theme : std::uint8_t { Rabbit, Dog, Mouse };
inline constexpr int kRoadThemeCount = 3;

struct RR_ThemeArt {
  Color color;
  Sprite animal;
  Sprite goal;
  std::array<Sprite, 3> obstacles;
  std::array<Sprite, 3> grounds;
  Sprite solution;  ///< The ground under the road.
  Sprite horizon;
  Sprite foreground;
};

RR_ThemeArt ArtOf(RR_Theme theme);

class RR_Scenery : public Component {
 public:
  void Show(const RR_ThemeArt& art) const;

  Ref<Shape> BGimage;
  Ref<Image> horizon_;
  Ref<Image> foreground_;
};

/// Puts a strip "Horizon" along the top of the ground and a strip "Foreground" along its bottom.
/// A negative inset lets a strip reach beyond the edge.
RR_Scenery& AddRoadScenery(Shape& ground, Insets insets);

}  // namespace recollect
