// The tutorial layer: the game's name, a stage for its demonstration, a caption and one button.
#pragma once

#include <string>

#include "theme/pieces.h"

namespace recollect {

/// The size of the stage on which a demonstration plays.
inline constexpr Vec2 kDemoSize{270, 300};

class Tutorial_Script : public Component {
 public:
  /// Over a running level it offers to continue, otherwise to start.
  void OpenTutorial(bool onGame);

  Ref<Shape> tutorialBackground;
  Ref<Text> gameName;
  Ref<Text> startText;
  Ref<Text> continueText;
  Ref<PushButton> startButton;
  Ref<PushButton> continueButton;
  Ref<PushButton> closeButton;
  /// Behind the stage and a little larger, in the game's tint; scenery goes under its node.
  Ref<Shape> ground;
  /// Takes no pointer, and cuts off what reaches beyond it.
  Ref<Node> demo;
  Ref<Text> caption;

 private:
  void OnEnable() override;
};

/// Hidden. It takes all touches.
Tutorial_Script& AddTutorialPanel(Node& parent, std::string titleCode, Color tint);

}  // namespace recollect
