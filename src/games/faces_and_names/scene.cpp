/*
 * Builds the whole scene under the given root: atlases and manager first, then the game screen,
 * two grids, a layer for dragged names and the tutorial. The manager receives references to both
 * grids and the drag handler, and the handler's NameAdded signal leads back to the manager's
 * CheckFinal.
 */
#include "games/faces_and_names/scene.h"

#include "engine/canvas.h"
#include "games/common/game_screen.h"
#include "games/common/sprite_atlas_database.h"
#include "games/faces_and_names/garden.h"
#include "games/faces_and_names/manager.h"
#include "games/faces_and_names/tutorial.h"

namespace recollect {
namespace {

/// A press on this margin still picks up the name beside it.
constexpr Insets kPanelPadding{9, 9, 12, 12};
/// The strings of the bunting begin behind the header.
constexpr float kBuntingTop = 40;

// Placed with zero size, since fitsContent leaves the extent to the cards it holds.
GridLayout& AddGrid(Node& board, std::string name, Insets padding) {
  return board.AddChild(std::move(name))
      .Place(anchor::kTop, {0, 0}, {0, 0})
      .Add<GridLayout>(Grid{.padding = padding, .centresLastRow = true, .fitsContent = true});
}

}  // namespace

void BuildFacesAndNamesScene(Node& root) {
  AddAtlases(root, {SpriteAtlasType::Faces_Men, SpriteAtlasType::Faces_Women});
  auto& manager = AddManager<FC_GameManager>(root);
  const GameScreen screen = AddGameScreen(root, manager);
  AddGarden(screen.setting.node(), kBuntingTop);

  screen.board.Centre({0, 0});
  manager.personsContainer_ = AddGrid(screen.board, "Persons", {});
  manager.namesContainer_ = AddGrid(screen.board, "NamesPanel", kPanelPadding);
  Node& namesPanel = manager.namesContainer_->node();
  namesPanel.Add<Shape>(palette::kWhite, kCorner);

  // A canvas with its own order, so that a dragged name is drawn at that level wherever it came
  // from.
  Node& dragging = screen.front.AddChild("Dragging");
  dragging.Add<Canvas>(order::kDraggedPiece);
  manager.drags_ = dragging.Add<FC_NameDrags>();
  // The pointer target covers the panel's whole rectangle, gaps between names included.
  manager.drags_->AttachPanel(namesPanel.Add<PointerTarget>(Catch::Rect));
  manager.drags_->NameAdded.Subscribe(manager, &FC_GameManager::CheckFinal);

  AddFacesAndNamesTutorial(screen.tutorial);
}

}  // namespace recollect
