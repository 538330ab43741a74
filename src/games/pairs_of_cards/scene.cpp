#include "games/pairs_of_cards/scene.h"

#include "games/common/game_screen.h"
#include "games/common/sprite_atlas_database.h"
#include "games/pairs_of_cards/manager.h"
#include "games/pairs_of_cards/tutorial.h"

namespace recollect {

void BuildPairsOfCardsScene(Node& root) {
  using enum SpriteAtlasType;
  AddAtlases(root, {PC_Animales, PC_Comida, PC_Flores, PC_Hogar, PC_Profesiones, PC_Transportes,
                    PC_Regalos, PC_Mariposas});
  auto& manager = AddManager<PC_GameManager>(root);
  const GameScreen screen = AddGameScreen(root, manager);

  AddCardCloth(screen.setting.node());
  screen.board.Place(anchor::kTop, {0, 0}, {0, 0});
  manager.cardContainer_ = screen.board.Add<GridLayout>(Grid{.fitsContent = true});

  AddPairsTutorial(screen.tutorial);
}

}  // namespace recollect
