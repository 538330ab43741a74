// The test players. Each knows only what was on the screen and acts only through the pointer, so a
// level that one wins can be won by a person.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/headless/simulator.h"
#include "shell/memory_games.h"

namespace recollect {

/// What every game's player has: eyes, a hand, and a number of mistakes to make.
class Player {
 public:
  explicit Player(Simulator& app, int mistakes = 0) : app_(app), mistakes_(mistakes) {}

  /// Plays the level that is open, or being opened, until its result can be acted on. False when
  /// something that the player waited for never came.
  [[nodiscard]] bool PlayLevel(MemoryGames game);

  Simulator& app() const { return app_; }

  /// Looks ten times a second until `seen` holds; false after the limit.
  [[nodiscard]] bool Watch(const std::function<bool()>& seen, double limitSeconds = 60);
  /// Lets time pass, with the same looks.
  void Wait(double seconds);
  /// Taps the middle of something that was seen, and takes a moment over it as a person would.
  void Tap(const SeenNode& node);
  void Drag(const SeenNode& from, const SeenNode& to);

  /// What is on the screen with a name that is this prefix and a number: "Card_" finds the cards.
  std::vector<SeenNode> Numbered(std::string_view prefix) const;
  /// The topmost picture at or below that node whose name starts with the prefix, or "".
  static std::string SpriteOf(const std::vector<SeenNode>& screen, const SeenNode& node,
                              std::string_view spritePrefix);
  /// The countdown dial is up.
  bool SeesCountdown() const { return app_.Sees("StatusLine/Row/ShowTime"); }
  bool SeesResult() const { return app_.Sees("EndView"); }

  /// True as long as there are mistakes left to make, and uses one up.
  bool Errs() { return mistakes_-- > 0; }

  /// Called at every look, for a test that checks each screen that a level goes through.
  std::function<void()> onLook;

 private:
  Simulator& app_;
  int mistakes_;
};

// One for each game, in a file of its own: plays all of a level's rounds.

bool PlayPairsOfCards(Player& player);

bool PlayTapColors(Player& player);

bool PlayShiningCells(Player& player);

bool PlayRiskyRoad(Player& player);

bool PlayCookingPizza(Player& player);

bool PlayFindTheNew(Player& player);

bool PlayFacesAndNames(Player& player);

bool PlayShoppingList(Player& player);

bool PlayBomb(Player& player);

bool PlayBouncingBalls(Player& player);

bool PlayRememberFaces(Player& player);

// For a player who has forgotten everything and must still get through a round, as in the daily
// run, which has no way out. Each is false when its game's round is not on the screen.

/// Gives every face without a name one of the names that are left.
bool NameEveryFace(Player& player);

/// Draws a road from the animal to its goal along the row and then the column, whatever lies there.
bool DrawAnyRoad(Player& player);

}  // namespace recollect
