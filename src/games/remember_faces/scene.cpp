#include "games/remember_faces/scene.h"

#include "foundation/audio_manager.h"
#include "games/common/game_screen.h"
#include "games/common/level_selector.h"
#include "games/remember_faces/manager.h"
#include "games/remember_faces/tutorial.h"
#include "games/remember_faces/wardrobe.h"
#include "shell/game_manager.h"

namespace recollect {
namespace {

constexpr float kBoardHeight = kQuestionCardHeight + 4 + kAnswersHeight;

/// What stands in the place of a question's card while the faces are learnt.
void AddAdvice(Node& panel) {
  Node& advice = panel.AddChild("Advice").DockTop(kQuestionCardHeight, Insets::Sides(2));
  advice.Add<Shape>(palette::kPaper, kCorner);
  AddIcon(advice, "eye", palette::kMain, 44).node().SetPosition({0, 20});
  AddLabel(advice, "Words", "RF_memorize", type::kTitle).node().DockBottom(36, {8, 8, 0, 12});
}

Node& AddGetReady(Node& panel) {
  Node& getReady = panel.AddChild("GetReady").DockBottom(kAnswersHeight);
  Node& lens = AddImage(getReady, "Lens", Sprite("remember_faces/lens")).node();
  lens.Centre({170, 170}, {0, 44})
      .Add<Animator>()
      .AddDefaultClip("Search")
      .Curve("", Property::Rotation, {{0, 0}, {0.8f, 14}, {2, -14}, {2.8f, 0}});
  AddLabel(getReady, "Words", "TC_getready", type::kTitle.Sized(32))
      .node()
      .Centre({280, 50}, {0, -84});
  return getReady;
}

}  // namespace

void BuildRememberFacesScene(Node& root) {
  auto& manager = AddManager<RF_GameManager>(root);
  manager._faceGenerator = FaceWardrobe();
  const GameScreen screen = AddGameScreen(root, manager);
  AddImage(screen.setting.node(), "Clues", Sprite("remember_faces/clues")).SetTiles({96, 96});

  screen.board.SetHeight(kBoardHeight);
  manager.panel_Faces = screen.board.AddChild("Faces");
  AddAdvice(*manager.panel_Faces);
  manager.getReadyText = AddGetReady(*manager.panel_Faces);
  manager._facesContainer = manager.panel_Faces->AddChild("Shown").DockBottom(kAnswersHeight);
  manager.panel_Questions = screen.board.AddChild("Questions");
  // Beside the result the board is only the last answers.
  screen.AnimateAtEnd(kContentPath, Property::Height, {{0, kBoardHeight}, {1, kAnswersHeight}});

  // This game's level buttons have a click of their own.
  manager.LevelSelector->LevelPressed.Subscribe(
      manager, [](int) { AudioManager::Instance->PlaySound(GameManager::Instance->buttonClip_); });

  AddRememberFacesTutorial(screen.tutorial);
}

}  // namespace recollect
