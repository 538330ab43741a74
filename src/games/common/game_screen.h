// Builds all that the scenes of the eleven games have in common, and wires it to the manager.
//
//     LevelSelector     the levels, under a header
//     Game
//       Setting         the game's scenery, over its tint
//       CanvasGamePanel/Panel/Content     its board
//       Front           what lies over the board
//       Win, Lose       the pictures of `Ending::Panels`, which do without the header
//       StatusLine, EndView, Header
//       FadeToWin, FadeToLose, RoundResult
//     DailyIntro
//     Tutorial
//     FadeInOut
#pragma once

#include <string>
#include <vector>

#include "engine/animator.h"
#include "games/common/level_game.h"
#include "games/common/status_line.h"
#include "games/common/tutorial_panel.h"

namespace recollect {

/// Paths from `Game`, for the curves that a game adds to its win clip.
inline constexpr const char* kPanelPath = "CanvasGamePanel/Panel";
inline constexpr const char* kContentPath = "CanvasGamePanel/Panel/Content";

/// The play area: between the status line and the banner, and nearly as wide as the screen.
inline constexpr Insets kPlayInsets{8, 8, kHeaderHeight + kStatusLineHeight, kBannerHeight + 6};

/// The places that a game fills.
struct GameScreen {
  /// The ground of the whole screen, in the game's tint; scenery goes under its node.
  Shape& setting;
  /// Fills the play area unless the game gives it a size. Whatever its size, it is kept inside
  /// that area, and at the end inside what the result leaves free: keep all of the board within it.
  Node& board;
  /// Fills the screen, over the board and under the header: for curtains and dragged pieces.
  Node& front;
  /// Each fills the screen, has the game's tint behind it and a child "Picture" that covers the
  /// space above the result.
  Node& win;
  Node& lose;
  Tutorial_Script& tutorial;
  LevelGame& manager;

  /// Adds a curve to the win clip, with a path from `Game`. Each level starts at its first value.
  void AnimateAtEnd(const std::string& path, Property property, std::vector<Key> keys) const;
};

GameScreen AddGameScreen(Node& root, LevelGame& manager);

/// The level's name on the pictures of `Ending::Panels`; its pill fits it.
void SetPanelLabel(Text& label, std::string text);

/// The manager's node comes first, so that it is created before the screen that it shows.
template <class Manager>
Manager& AddManager(Node& root) {
  return root.AddChild("GameManager").Add<Manager>();
}

}  // namespace recollect
