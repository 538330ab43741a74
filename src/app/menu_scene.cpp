/*
 * Lays out the menu from top to bottom, with a scrolling column under a fixed header, and then
 * hands the parts that change to the Menu component. Menu receives the games grid and the scroll
 * animation as references, so both must exist before it is added. The managers come first because
 * the pieces below may use them.
 */
#include "app/menu_scene.h"

#include "analytics/event_senders.h"
#include "app/managers.h"
#include "daily/menu_entries.h"
#include "engine/grid_layout.h"
#include "foundation/exit_popup.h"
#include "promotion/menu_pieces.h"
#include "shell/dialogs.h"
#include "shell/game_button_script.h"
#include "shell/menu.h"
#include "shell/settings_popup.h"
#include "theme/pieces.h"

namespace recollect {
namespace {

constexpr float kSweepSeconds = 1.4f;

Node& AddGamesGrid(Node& column) {
  Node& games = column.AddChild("Games");
  // The grid is still empty here. A cell width of 0 goes with fillsWidth, which shares the width
  // between the two columns, and fitsContent lets the grid grow inside the scrolling column as
  // buttons are added.
  games.Add<GridLayout>(Grid{.columns = 2,
                             .cellSize = {0, kGameTileHeight},
                             .spacing = {kGap, kGap},
                             .fillsWidth = true,
                             .fitsContent = true});
  return games;
}

}  // namespace

void BuildMenuScene(Node& root) {
  AddManagers(root);
  AddBackground(root);

  // The top inset includes the header's height, so the list begins below the header and not behind
  // it.
  ScrollView& list =
      AddScrollColumn(root, "List", {kMargin, kMargin, kHeaderHeight + kMargin, kMargin});
  Node& column = list.content();
  AddDailyEntries(root, column);
  Node& games = AddGamesGrid(column);
  AddPromotions(column);

  auto& sweep = list.node().Add<MenuScrollAnimation>();
  sweep._scrollRect = list;
  sweep._duration = kSweepSeconds;

  Node& header = AddHeader(root, "");
  TitleOf(header).Set("Recollect");
  // The popup is created while the button is wired, since the tap needs something to open.
  AddIconButton(header, "OpenSettings", "settings", Side::Right)
      .OnTap(AddSettingsPopup(root), &Popup::Open)
      .node()
      .Add<ButtonTapEvent>("settings", "menu");
  AddExitPopup(root);

  // Last, so that the daily goal has been checked by the time that a link opens its screens.
  auto& menu = root.AddChild("Start").Add<Menu>();
  menu.gamesContainer_ = games;
  menu.menuScrollAnimation_ = sweep;
}

}  // namespace recollect
