#include "games/tap_colors/scene.h"

#include "games/common/game_screen.h"
#include "games/tap_colors/fairground.h"
#include "games/tap_colors/manager.h"
#include "games/tap_colors/tutorial.h"

namespace recollect {
namespace {

/// The manager's curves lower the wheel from here to the middle of the play area.
constexpr Vec2 kWheelAnchor{0.5f, 0.62f};
// A colour a second: at the manager's own pace the longest sequence would take 24 s to watch.
constexpr float kLightSeconds = 0.7f;
constexpr float kDarkSeconds = 0.3f;

}  // namespace

void BuildTapColorsScene(Node& root) {
  auto& manager = AddManager<TC_GameManager>(root);
  manager.modelSequence_LightTime_ = kLightSeconds;
  manager.modelSequence_DarkTime_ = kDarkSeconds;
  const GameScreen screen = AddGameScreen(root, manager);

  AddFairground(screen.setting.node(), kHeaderHeight, 0);
  manager.canvasGamePanel_ = screen.board.SetAnchors(kWheelAnchor, kWheelAnchor);

  AddTapColorsTutorial(screen.tutorial);
}

}  // namespace recollect
