#include "games/pairs_of_cards/scene.h"

#include "games/common/game_screen.h"
#include "games/common/sprite_atlas_database.h"
#include "games/pairs_of_cards/manager.h"
#include "games/pairs_of_cards/table.h"
#include "games/pairs_of_cards/tutorial.h"

namespace recollect {
namespace {

/// The cloth covers the play area, and the cards keep clear of its hem.
constexpr Insets kClothInsets{4, 4, kPlayInsets.top - 2, kPlayInsets.bottom - 6};
constexpr Insets kBoardPadding{0, 0, 14, 10};
/// The cloth moves up with the board to make way for the result.
constexpr float kClothLift = 50;

}  // namespace

void BuildPairsOfCardsScene(Node& root) {
  using enum SpriteAtlasType;
  AddAtlases(root, {PC_Animales, PC_Comida, PC_Flores, PC_Hogar, PC_Profesiones, PC_Transportes,
                    PC_Regalos, PC_Mariposas});
  auto& manager = AddManager<PC_GameManager>(root);
  const GameScreen screen = AddGameScreen(root, manager);

  AddCardTable(screen.setting.node(), kClothInsets);
  screen.AnimateAtEnd("Setting/Table/Cloth", Property::OffsetY, {{0.4f, 0}, {1, kClothLift}});
  screen.AnimateAtEnd("Setting/Table/Cloth/Props", Property::Opacity, {{0.4f, 1}, {0.8f, 0}});
  screen.board.Place(anchor::kTop, {0, 0}, {0, 0});
  manager.cardContainer_ =
      screen.board.Add<GridLayout>(Grid{.padding = kBoardPadding, .fitsContent = true});

  AddPairsTutorial(screen.tutorial);
}

}  // namespace recollect
