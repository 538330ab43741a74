// The card at the end of a level: a few words, the score, and the ways on.
#pragma once

#include <string>

#include "theme/pieces.h"

namespace recollect {

/// With the margin beneath it.
inline constexpr float kEndViewHeight = 244;

class EndView : public Component {
 public:
  void PrintScore(int score, bool won);
  /// In the daily run there is one way on; otherwise restart and next.
  void OfferButtons(bool dailyRun);
  /// Throws confetti if the level was won.
  void Celebrate();

  Ref<Text> levelCompletedText_;
  Ref<Text> scoreText_;
  Ref<PushButton> botRieniciarNormal;
  Ref<PushButton> botNextNormal;
  Ref<PushButton> botNextDaily;
  Ref<Particles> confetti_;

 private:
  bool won_ = false;
};

/// Hidden; named "EndView", with the score at "EndView/Score".
EndView& AddEndView(Node& parent);

}  // namespace recollect
