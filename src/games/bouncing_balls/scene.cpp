#include "games/bouncing_balls/scene.h"

#include "games/bouncing_balls/manager.h"
#include "games/bouncing_balls/tutorial.h"
#include "games/common/game_screen.h"

namespace recollect {
namespace {

constexpr Vec2 kCrowdTile{144, 52};
/// The status line has to stand out in front of it.
constexpr float kCrowdOpacity = 0.55f;

/// A field under `place`, and its spectators on the background.
BB_Field& AddStadium(Shape& background, Node& place) {
  AddImage(background.node(), "Crowd", Sprite("bouncing_balls/crowd_tile"))
      .SetTiles(kCrowdTile)
      .node()
      .DockTop(kCrowdTile.y, {.top = kHeaderHeight})
      .SetOpacity(kCrowdOpacity);
  BB_Field& field = AddSportsField(place);
  field.background = background;
  return field;
}

void AddEndPicture(Node& panel) {
  Node& belowCrowd = panel.Find("Picture")->AddChild("Ground").Fill({.top = 44, .bottom = -6});
  AddStadium(*panel.Find("Background")->Get<Shape>(), belowCrowd.SetTakesPointer(false));
}

}  // namespace

void BuildBouncingBallsScene(Node& root) {
  auto& manager = AddManager<BB_GameManager>(root);
  const GameScreen screen = AddGameScreen(root, manager);

  manager.field_ = AddStadium(screen.setting, screen.board);
  for (const auto& ball : manager.field_->balls) {
    ball->button_->OnTap(manager,
                         [&manager, number = ball->ballNumber] { manager.PressBall(number); });
  }
  AddEndPicture(screen.win);
  AddEndPicture(screen.lose);

  AddBouncingBallsTutorial(screen.tutorial);
}

}  // namespace recollect
