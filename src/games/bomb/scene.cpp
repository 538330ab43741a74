/*
 * Builds the node tree of the bomb level and ties its input to the manager. The manager comes
 * first, because the game screen and the keypad's subscriptions need it; key presses then go
 * straight to its methods, and it keeps references to the bomb, keypad and paper built here. Each
 * result panel gets a workshop and a bomb of its own, apart from the one in play.
 */
#include "games/bomb/scene.h"

#include <algorithm>

#include "games/bomb/manager.h"
#include "games/bomb/tutorial.h"
#include "games/bomb/workshop.h"
#include "games/common/game_screen.h"

namespace recollect {
namespace {

constexpr float kWidestKeypad = 380;
// The bomb's fuse stays below the status line, and its foot stands behind the keypad.
constexpr float kBombScale = 0.84f;
constexpr float kBombRise = 10;
constexpr float kBenchHeight = 130;
/// Above the result, the bomb stands on the bench itself.
constexpr float kEndBenchHeight = 332;

void AddBombAndKeypad(Node& board, B_GameManager& manager) {
  Node& column = board.AddChild("Column");
  // The column follows the board's room but stops widening at 380: a room 500 wide gives a column
  // of 380, one 340 wide gives 340.
  board.Add<CustomLayout>([column = Ref<Node>(column)](Vec2 room) {
    column->Centre({std::min(room.x, kWidestKeypad), room.y});
  });
  manager.bomb_ = AddBomb(column);
  manager.bomb_->node().Place(anchor::kTop, {0, kBombRise}, kBombSize).SetScale(kBombScale);

  B_Keypad& keypad = AddKeypad(column);
  keypad.KeyPressed.Subscribe(manager, &B_GameManager::PressBombNumberButton);
  keypad.eraseButton->OnTap(manager, &B_GameManager::PressBombEraseNumberButton);
  keypad.confirmButton->OnTap(manager, &B_GameManager::PressConfirmBombNumberButton);
  manager.keypad_ = keypad;
  manager.paper_ = AddPaper(keypad.node());
}

// The panel must already have the children "Background" and "Picture", since both lookups are
// dereferenced at once.
void AddEndPicture(Node& panel, std::string display) {
  HangTools(AddWorkshop(*panel.Find("Background"), kEndBenchHeight));
  B_Bomb& bomb = AddBomb(*panel.Find("Picture"));
  bomb.node().SetPosition({0, -10});
  bomb.Display(std::move(display));
}

}  // namespace

void BuildBombScene(Node& root) {
  auto& manager = AddManager<B_GameManager>(root);
  const GameScreen screen = AddGameScreen(root, manager);

  HangTools(AddWorkshop(screen.setting.node(), kBenchHeight));
  AddBombAndKeypad(screen.board, manager);
  AddEndPicture(screen.win, "✓ ✓ ✓");
  AddEndPicture(screen.lose, "✗ ✗ ✗");

  AddBombTutorial(screen.tutorial);
}

}  // namespace recollect
