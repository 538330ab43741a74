/*
 * Registers every scene with the engine as a name and a function that fills the scene's root node.
 * The fixed scenes come first, in an order that matters for the launch, and the games follow from
 * a table that pairs each MemoryGames value with its builder. Nothing is built here; the functions
 * are just handed over.
 */
#include "app/app.h"

#include "app/menu_scene.h"
#include "app/start_scenes.h"
#include "daily/challenge_results.h"
#include "daily/challenge_start.h"
#include "engine/engine.h"
#include "games/bomb/scene.h"
#include "games/bouncing_balls/scene.h"
#include "games/cooking_pizza/scene.h"
#include "games/faces_and_names/scene.h"
#include "games/find_the_new/scene.h"
#include "games/pairs_of_cards/scene.h"
#include "games/remember_faces/scene.h"
#include "games/risky_road/scene.h"
#include "games/shining_cells/scene.h"
#include "games/shopping_list/scene.h"
#include "games/tap_colors/scene.h"
#include "promotion/store_scene.h"
#include "promotion/utilities.h"
#include "shell/memory_games.h"
#include "shell/scene_names.h"
#include "theme/pieces.h"

namespace recollect {
namespace {

struct GameScene {
  MemoryGames game;
  void (*build)(Node& root);
};

// To give a new game a scene, add a row here: the loop in AddAppScenes registers what this table
// holds and nothing else.
std::vector<GameScene> GameScenes() {
  return {
      {MemoryGames::PairsOfCards, BuildPairsOfCardsScene},
      {MemoryGames::RememberFaces, BuildRememberFacesScene},
      {MemoryGames::ShoppingList, BuildShoppingListScene},
      {MemoryGames::CookingPizza, BuildCookingPizzaScene},
      {MemoryGames::BouncingBalls, BuildBouncingBallsScene},
      {MemoryGames::Bomb, BuildBombScene},
      {MemoryGames::RiskyRoad, BuildRiskyRoadScene},
      {MemoryGames::FindTheNew, BuildFindTheNewScene},
      {MemoryGames::ShiningCells, BuildShiningCellsScene},
      {MemoryGames::FacesAndNames, BuildFacesAndNamesScene},
      {MemoryGames::TapColors, BuildTapColorsScene},
  };
}

}  // namespace

void AddAppScenes(Engine& engine) {
  engine.SetBackdrop(palette::kInk);
  Scenes& scenes = engine.scenes();
  // The splash moves on by index, and its default of 1 is the intro's place when counting from 0.
  // A scene added before the intro would change where the splash leads.
  scenes.Add(scene::kSplash, BuildSplashScene);
  scenes.Add(scene::kIntro, BuildIntroScene);
  scenes.Add(scene::kLoading, [](Node& root) { AddBackground(root); });
  scenes.Add(scene::kMenu, BuildMenuScene);
  scenes.Add(Utilities::_DefaultCrossPromoStoreSceneName, BuildCrossPromoStoreScene);
  scenes.Add(scene::kDailyChallenge, BuildDailyChallengeScene);
  scenes.Add(scene::kDailyResults, BuildDailyResultsScene);
  // The name comes from the enum value, so whatever loads a game's scene must form the name in the
  // same way.
  for (const auto& [game, build] : GameScenes()) scenes.Add(MemberName(game), build);
}

}  // namespace recollect
