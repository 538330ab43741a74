// How each of the three sports looks and bounces.
#pragma once

#include <array>

#include "games/bouncing_balls/rules.h"
#include "platform/geometry.h"

namespace recollect {

struct BB_Sport {
  const char* ball;
  const char* field;
  Color background;
  const char* bounceClip;
  float bounceHeight;
  float spin;  ///< Degrees in one bounce, after which the ball looks as it did before.
};

/// In the order of `BB_Theme`.
inline constexpr std::array<BB_Sport, kSportCount> kSports{{
    {"bouncing_balls/basketball", "bouncing_balls/basketball_court", Rgb(0x2F4B8F), "Basket_ball",
     46, 0},
    {"bouncing_balls/football", "bouncing_balls/football_pitch", Rgb(0x1F6B45), "Futbol_ball", 42,
     -360},
    {"bouncing_balls/tennis_ball", "bouncing_balls/tennis_court", Rgb(0x1F6670), "Tenis_ball", 52,
     360},
}};

constexpr const BB_Sport& SportOf(BB_Theme theme) {
  return kSports.at(static_cast<std::size_t>(theme));
}

}  // namespace recollect
