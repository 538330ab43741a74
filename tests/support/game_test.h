// The fixture of one game's tests, with the checks that every game must pass.
#pragma once

#include <string>
#include <vector>

#include "support/app_test.h"
#include "support/players/player.h"

namespace recollect {

class GameTest : public AppTest {
 public:
  static constexpr int kLevels = 30;
  /// Long enough to see any game's demonstration through.
  static constexpr int kTutorialSeconds = 14;

  explicit GameTest(MemoryGames game, HeadlessOptions options = {})
      : AppTest(std::move(options)), game_(game) {}

  MemoryGame Record() const;
  /// The stored "<status>#<score>" of a level.
  std::string Progress(int level) const;

  /// From a fresh launch or the menu: unlocks the level, skips the tutorial, taps the level's
  /// button and waits for the fade to end.
  void OpenLevel(int level);
  /// Lets the game's player play the open level; returns the score that the screen then shows.
  int Play(int mistakes = 0);
  int ShownScore();

  /// From a first launch, through the tutorial and the Next button, to a stored 100 for each.
  void ExpectPlayerWinsEveryLevel();
  /// Watches the tutorial and plays those levels at the three aspects, each in another language:
  /// no text is cut off, and no control is off the screen or where the banner goes. With
  /// RECOLLECT_SHOTS set to a folder, it also writes screenshots of all that there.
  void ExpectTidyScreens(const std::vector<int>& levels);

 private:
  MemoryGames game_;
};

}  // namespace recollect
