#include "games/faces_and_names/scene.h"

#include "engine/canvas.h"
#include "games/common/game_screen.h"
#include "games/common/sprite_atlas_database.h"
#include "games/faces_and_names/manager.h"
#include "games/faces_and_names/tutorial.h"

namespace recollect {
namespace {

constexpr Vec2 kWallpaperTile{64, 64};
constexpr Vec2 kPanellingTile{64, 84};
constexpr float kPanelPadding = 6;

/// The wall on which the portraits hang.
void AddWall(Node& setting) {
  AddImage(setting, "Wallpaper", Sprite("faces_and_names/wallpaper")).SetTiles(kWallpaperTile);
  AddImage(setting, "Panelling", Sprite("faces_and_names/panelling"))
      .SetTiles(kPanellingTile)
      .node()
      .DockBottom(kPanellingTile.y);
}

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
  AddWall(screen.setting.node());

  screen.board.Centre({0, 0});
  manager.personsContainer_ = AddGrid(screen.board, "Persons", {});
  manager.namesContainer_ = AddGrid(screen.board, "NamesPanel", Insets::All(kPanelPadding));
  Node& namesPanel = manager.namesContainer_->node();
  namesPanel.Add<Shape>(palette::kWhite, kCorner);

  Node& dragging = screen.front.AddChild("Dragging");
  dragging.Add<Canvas>(order::kDraggedPiece);
  manager.drags_ = dragging.Add<FC_NameDrags>();
  manager.drags_->AttachPanel(namesPanel.Add<PointerTarget>());
  manager.drags_->NameAdded.Subscribe(manager, &FC_GameManager::CheckFinal);

  AddFacesAndNamesTutorial(screen.tutorial);
}

}  // namespace recollect
