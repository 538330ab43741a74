/*
 * Assembles the game's scene and hands the manager the nodes it works with. The board is split
 * into a strip for a card at the top and the pinboard below it, and the learning phase and the
 * questions share that split. The manager must exist first, because the screen is built around it
 * and the later steps store their nodes in it.
 */
#include "games/remember_faces/scene.h"

#include "foundation/audio_manager.h"
#include "games/common/game_screen.h"
#include "games/common/level_selector.h"
#include "games/remember_faces/manager.h"
#include "games/remember_faces/office.h"
#include "games/remember_faces/tutorial.h"
#include "games/remember_faces/wardrobe.h"
#include "shell/game_manager.h"

namespace recollect {
namespace {

// Card, gap and pinboard: 112 + 8 + 364 = 484.
constexpr float kBoardHeight = kQuestionCardHeight + 8 + kAnswersHeight;

/// What stands in the place of a question's card while the faces are learnt.
Node& AddAdvice(Node& panel) {
  // It has the height and side insets of a question's card, so the layout does not jump when the
  // first question replaces it.
  Node& advice = AddNote(panel, "Advice").DockTop(kQuestionCardHeight, Insets::Sides(2));
  AddIcon(advice, "eye", palette::kMain, 44).node().SetPosition({0, 20});
  AddLabel(advice, "Words", "RF_memorize", type::kTitle).node().DockBottom(36, {8, 8, 0, 12});
  return advice;
}

Node& AddGetReady(Node& board) {
  // Covers the pinboard's part of the board and leaves the strip for the card free.
  Node& getReady = board.AddChild("GetReady").DockBottom(kAnswersHeight);
  AddDetective(getReady);
  AddLabel(getReady, "Words", "TC_getready", type::kTitle.Sized(32))
      .node()
      .DockTop(50, {kMargin, kMargin, 78});
  return getReady;
}

}  // namespace

void BuildRememberFacesScene(Node& root) {
  auto& manager = AddManager<RF_GameManager>(root);
  manager._faceGenerator = FaceWardrobe();
  const GameScreen screen = AddGameScreen(root, manager);
  AddOfficeWall(screen.setting);

  screen.board.SetHeight(kBoardHeight);
  AddPinboard(screen.board).DockBottom(kAnswersHeight);
  manager.getReadyText = AddGetReady(screen.board);
  AddDesk(screen.board);
  manager.panel_Faces = screen.board.AddChild("Faces");
  manager.advice_ = AddAdvice(*manager.panel_Faces);
  // The same height and insets as the answers of a question, so faces and answers stand in the
  // same rectangle. A change here has to be made in AddQuestion too.
  manager._facesContainer = manager.panel_Faces->AddChild("Shown")
                                .DockBottom(kAnswersHeight)
                                .AddChild("Pinned")
                                .Fill(kPinboardInsets);
  manager.panel_Questions = screen.board.AddChild("Questions");
  // Beside the result the board is only the pinboard.
  screen.AnimateAtEnd(kContentPath, Property::Height, {{0, kBoardHeight}, {1, kAnswersHeight}});

  // This game's level buttons have a click of their own.
  manager.LevelSelector->LevelPressed.Subscribe(
      manager, [](int) { AudioManager::Instance->PlaySound(GameManager::Instance->buttonClip_); });

  AddRememberFacesTutorial(screen.tutorial);
}

}  // namespace recollect
