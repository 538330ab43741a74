#include "games/shining_cells/scene.h"

#include "games/common/game_screen.h"
#include "games/shining_cells/manager.h"
#include "games/shining_cells/tutorial.h"

namespace recollect {
namespace {

/// Of the house beside the result.
constexpr float kEndScale = 0.6f;
/// Just clear of the status line.
constexpr Vec2 kMoon{0.99f, 0.83f};

}  // namespace

void BuildShiningCellsScene(Node& root) {
  auto& manager = AddManager<SC_GameManager>(root);
  const GameScreen screen = AddGameScreen(root, manager);

  AddNightSky(screen.setting, kMoon);
  manager.house_ = AddHouse(screen.board);
  screen.AnimateAtEnd(kPanelPath, Property::Scale, {{0, 1}, {1, kEndScale}});

  AddShiningCellsTutorial(screen.tutorial);
}

}  // namespace recollect
