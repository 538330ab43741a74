#include "games/tap_colors/scene.h"

#include "games/common/game_screen.h"
#include "games/tap_colors/manager.h"
#include "games/tap_colors/tutorial.h"

namespace recollect {
namespace {

/// The manager's curves lower the wheel from here to the middle of the play area.
constexpr Vec2 kWheelAnchor{0.5f, 0.62f};

void AddFairground(Node& setting) {
  AddImage(setting, "Sky", Sprite("tap_colors/sky"), ImageFit::Stretch);
  AddImage(setting, "Bunting", Sprite("tap_colors/bunting"))
      .node()
      .Place(anchor::kTop, {0, 6 - kHeaderHeight}, {500, 56});
  AddImage(setting, "Tents", Sprite("tap_colors/fair"))
      .node()
      .Place(anchor::kBottom, {0, 0}, {500, 170});
}

}  // namespace

void BuildTapColorsScene(Node& root) {
  auto& manager = AddManager<TC_GameManager>(root);
  const GameScreen screen = AddGameScreen(root, manager);

  AddFairground(screen.setting.node());
  manager.canvasGamePanel_ = screen.board.SetAnchors(kWheelAnchor, kWheelAnchor);

  AddTapColorsTutorial(screen.tutorial);
}

}  // namespace recollect
