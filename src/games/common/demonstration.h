// The base of every game's tutorial: a hand that plays a short round, over and over, with a caption
// for each step. It starts from the beginning whenever the tutorial is opened.
#pragma once

#include <string>

#include "engine/image.h"
#include "games/common/tutorial_panel.h"

namespace recollect {

class Demonstration : public Component {
 public:
  Ref<Image> Hand;
  Ref<Node> Tap;  ///< The ring under the fingertip.
  Ref<Text> caption;

 protected:
  /// One showing. It begins by putting everything back, since the last may have been cut short.
  virtual Routine Play() = 0;

  void Say(const std::string& textCode);

  /// Takes the fingertip to the middle of a node; the hand appears if it was away.
  Routine MoveHandTo(Ref<Node> target, float seconds = 0.5f);
  /// Moves there and presses; it ends at the moment of the touch, and the finger lifts by itself.
  Routine TapOn(Ref<Node> target);
  void HandFingerDown();
  void HandFingerUp();
  void HideHand();
  /// A child of this node is carried along by the fingertip.
  Node& fingertip() const { return *Hand->node().parent(); }

 private:
  void OnEnable() override { StartRoutine(Repeat()); }
  void OnDisable() override { StopAllTweens(); }
  Routine Repeat();
};

/// Puts the hand on the stage, over all that is already there, and wires the caption.
void AddHand(Demonstration& demonstration, const Tutorial_Script& panel);

}  // namespace recollect
