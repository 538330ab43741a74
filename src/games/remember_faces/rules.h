// Remember faces: a few faces are shown and hidden, and then asked about. These are its levels and
// its score.
#pragma once

#include "games/common/level.h"

namespace recollect {

struct RF_Level : Level {
  int faceAmount_ = 0;
  float memoryTime_ = 0;  ///< Seconds for which the faces are shown.
  int numberOfQuestions_ = 0;
  int numberOfAnswers_ = 0;  ///< Of the question who was there.
  bool showBeard_ = false;   ///< And moustaches.
  bool showGlasses_ = false;
  bool showHat_ = false;

  static RF_Level Read(LevelRow& row);
};

/// Each right answer adds an equal share, rounded down; any total from 91 is 100.
int ScoreAfterRightAnswer(int score, int questions);

}  // namespace recollect
