/*
 * Reads a level's ball count and first sequence length, in that order, and turns tap counts into a
 * score. Requiring a sequence of at least one bounce also keeps the score's divisor above zero.
 */
#include "games/bouncing_balls/rules.h"

namespace recollect {

BB_Level BB_Level::Read(LevelRow& row) {
  BB_Level level;
  level.numberOfBalls = row.Int();
  level.initialBallsActivation = row.Int();
  row.Require(level.numberOfBalls > 0 && level.numberOfBalls <= kMostBalls,
              "the field has no layout for that many balls");
  row.Require(level.initialBallsActivation > 0, "the first sequence is empty");
  return level;
}

int BouncingBallsScore(int correctGuesses, int totalPosibleGuesses) {
  const float share = static_cast<float>(correctGuesses) / static_cast<float>(totalPosibleGuesses);
  return static_cast<int>(share * kBestScore);
}

}  // namespace recollect
