#include "games/risky_road/scene.h"

#include "games/common/game_screen.h"
#include "games/risky_road/manager.h"
#include "games/risky_road/tutorial.h"

namespace recollect {
namespace {

/// The horizon begins behind the header, and lifts to clear the field beside the result.
constexpr float kHorizonTop = kHeaderHeight - 20;
constexpr float kHorizonLift = 40;
/// Keeps the foreground clear of the widest field.
constexpr float kForegroundDrop = 16;

}  // namespace

void BuildRiskyRoadScene(Node& root) {
  auto& manager = AddManager<RR_GameManager>(root);
  const GameScreen screen = AddGameScreen(root, manager);

  manager.scenery_ =
      AddRoadScenery(screen.setting, {.top = kHorizonTop, .bottom = -kForegroundDrop});
  screen.AnimateAtEnd("Setting/Horizon", Property::OffsetY, {{0.4f, 0}, {1, kHorizonLift}});

  manager.field_ = AddRoadField(screen.board);
  manager.stepsAS_ = manager.node().Add<AudioSource>();
  manager.animalStepsClips_ = {AudioClip("risky_road/step_1"), AudioClip("risky_road/step_2"),
                               AudioClip("risky_road/step_3"), AudioClip("risky_road/step_4")};

  AddRiskyRoadTutorial(screen.tutorial);
}

}  // namespace recollect
