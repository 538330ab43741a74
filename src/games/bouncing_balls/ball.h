// One ball, which jumps in a burst of light and then rests for a moment, so that two bounces of the
// same ball are seen as two.
#pragma once

#include "engine/animator.h"
#include "engine/audio_source.h"
#include "games/bouncing_balls/rules.h"
#include "theme/pieces.h"

namespace recollect {

class BB_Balls : public Component {
 public:
  /// Lays it at rest, as a ball of that sport.
  void SetupBall(BB_Theme type);
  /// Starts the bounce, anew if one is under way.
  void StartAnimation();
  /// Bounces, and ends when the bounce has.
  Routine Bounce();
  /// Bounces, and takes no other press until it has left the ground.
  void BallTouched();

  int ballNumber = 0;
  AudioClip ballClip;
  Ref<Image> ballGraphic;
  Ref<PushButton> button_;
  Ref<Animator> animator_;

 private:
  BB_Theme balltype = BB_Theme::Basketball;
};

/// Named "Ball_<number>".
BB_Balls& AddBall(Node& parent, int number);

}  // namespace recollect
