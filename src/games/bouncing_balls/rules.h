// Bouncing balls: the balls bounce one after another and are tapped back in that order, four times,
// with one more bounce each time. These are its sports, its levels and its score.
#pragma once

#include <cstdint>

#include "games/common/level.h"

namespace recollect {

enum class BB_Theme : std::uint8_t { Basketball, Football, Tennis };
inline constexpr int kSportCount = 3;

/// All that a field has.
inline constexpr int kMostBalls = 9;

struct BB_Level : Level {
  int numberOfBalls = 0;
  int initialBallsActivation = 0;  ///< The length of the first round's sequence.

  static BB_Level Read(LevelRow& row);
};

/// The share of right taps among all that the sequences asked for, rounded down.
int BouncingBallsScore(int correctGuesses, int totalPosibleGuesses);

}  // namespace recollect
