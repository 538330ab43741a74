#include "games/bouncing_balls/scene.h"

#include "games/bouncing_balls/manager.h"
#include "games/bouncing_balls/tutorial.h"
#include "games/common/game_screen.h"

namespace recollect {
namespace {

void AddEndPicture(Node& panel) {
  // The result has no header: the crowd sits at the top of the screen, and the field rises with it.
  Node& belowCrowd =
      panel.Find("Picture")->AddChild("Ground").Fill({.top = 44 - kHeaderHeight, .bottom = -6});
  AddStadium(*panel.Find("Background")->Get<Shape>(), belowCrowd.SetTakesPointer(false), 0);
}

}  // namespace

void BuildBouncingBallsScene(Node& root) {
  auto& manager = AddManager<BB_GameManager>(root);
  const GameScreen screen = AddGameScreen(root, manager);

  manager.field_ = AddStadium(screen.setting, screen.board, kHeaderHeight);
  for (const auto& ball : manager.field_->balls) {
    ball->button_->OnTap(manager,
                         [&manager, number = ball->ballNumber] { manager.PressBall(number); });
  }
  AddEndPicture(screen.win);
  AddEndPicture(screen.lose);

  AddBouncingBallsTutorial(screen.tutorial);
}

}  // namespace recollect
