/*
 * Builds the opening panel of a daily game: a header with a home button, the strip of the run, a
 * card with the game's picture and name, and two buttons. The game's looks come from the manager's
 * record, and the taps go to the manager's own methods. The panel starts hidden, so it has to be
 * shown by whoever opens it.
 */
#include "games/common/daily_intro.h"

#include "daily/challenge_widgets.h"
#include "engine/pointer_target.h"
#include "games/common/level_game.h"
#include "theme/pieces.h"

namespace recollect {

Node& AddDailyIntro(Node& root, LevelGame& manager) {
  const MemoryGame& game = manager.record();
  Node& panel = root.AddChild("DailyIntro").Hide();
  panel.Add<PointerTarget>(Catch::Drawn);
  AddBackground(panel);
  AddIconButton(AddHeader(panel, "daily_challengue"), "PressHomeButton", "home", Side::Left)
      .OnTap(manager, &LevelGame::PressHomeButton);

  AddRunStrip(panel).Place(anchor::kTop, {0, -kHeaderHeight - 14}, kRunStripSize);

  Node& card = AddCard(panel, "Card").DockTop(300, {kMargin, kMargin, 170});
  // The 76 units left free at the foot hold the name, which is 60 high and stands 10 above the
  // card's edge.
  Node& ground = AddShape(card, "Ground", game.tint, kCorner - 4).node().Fill({8, 8, 8, 76});
  AddImage(ground, "GameIcon", game.Sprite).node().Centre({150, 150});
  AddLabel(card, "GameName", game.Name, type::kTitle)
      .node()
      .DockBottom(60, {kMargin, kMargin, 0, 10});

  // The height is that of exactly two buttons and the gap between them, so another button needs a
  // larger dock.
  Node& buttons =
      panel.AddChild("Buttons").DockBottom(2 * kButtonHeight + kGap, {kMargin, kMargin, 0, 40});
  buttons.Add<ListLayout>(List{.spacing = kGap});
  AddTextButton(buttons, "ClickDailyPlay", "play", ButtonLook::Action)
      .OnTap(manager, &LevelGame::ClickDailyPlay);
  AddTextButton(buttons, "ClickDailyHowTo", "how_to_play", ButtonLook::Soft)
      .OnTap(manager, &LevelGame::ClickDailyHowTo);
  return panel;
}

}  // namespace recollect
