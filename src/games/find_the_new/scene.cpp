/*
 * Assembles the theatre, the card grid, the curtain and the valance, and links them to the
 * manager. The curtain's Closed signal calls ChangeToGame, which is what replaces the shown
 * pictures by the play grid.
 */
#include "games/find_the_new/scene.h"

#include "games/common/game_screen.h"
#include "games/common/sprite_atlas_database.h"
#include "games/find_the_new/manager.h"
#include "games/find_the_new/theatre.h"
#include "games/find_the_new/tutorial.h"

namespace recollect {
namespace {

constexpr float kCardSpacing = 5;
/// The valance hangs from behind the header, and lifts to clear the board beside the result.
constexpr float kValanceTop = kHeaderHeight - 19;
constexpr float kValanceLift = 41;

}  // namespace

void BuildFindTheNewScene(Node& root) {
  AddAtlases(root, {SpriteAtlasType::FN_Cards});
  auto& manager = AddManager<FN_GameManager>(root);
  const GameScreen screen = AddGameScreen(root, manager);

  AddTheatre(screen.setting, kBannerHeight);
  // Columns and cell size are left open here; LayOutBoard sets them for each deal.
  manager.cardContainer_ = screen.board.Centre({0, 0}).Add<GridLayout>(
      Grid{.spacing = {kCardSpacing, kCardSpacing}, .fitsContent = true});

  FN_BlueFadeScript& curtain = AddCurtain(screen.front);
  curtain.Closed.Subscribe(manager, &FN_GameManager::ChangeToGame);
  manager.BlueFade_ = curtain.node().Fill({.bottom = kBannerHeight + kLip});

  // Added after the curtain, so that it hangs in front of it.
  AddValance(screen.front, kValanceTop);
  // The path must match the name that AddValance gives the node.
  screen.AnimateAtEnd("Front/Valance", Property::OffsetY, {{0, 0}, {0.6f, kValanceLift}});

  AddFindTheNewTutorial(screen.tutorial);
}

}  // namespace recollect
