// The flow of a level of faces and names: the people are introduced, come back in a new order, and
// are checked once each of them has been given a name.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/grid_layout.h"
#include "games/common/level_game.h"
#include "games/faces_and_names/drags.h"
#include "games/faces_and_names/rules.h"

namespace recollect {

enum class FC_InGameStatus : std::uint8_t {
  Starting,
  FadingFacesIn,
  ShowTime,
  FadingFacesOut,
  FadingFacesAndNamesIn,
  Playing,
  Ending,
  RemovingNames,
  TutorialOpened,
};

class FC_GameManager : public LevelGameOf<FC_Level, FC_InGameStatus> {
 public:
  FC_GameManager();

  /// Ends the level if every face has a name.
  void CheckFinal();

  Ref<GridLayout> personsContainer_;
  Ref<GridLayout> namesContainer_;
  Ref<FC_NameDrags> drags_;
  float fadeTimeInSecondsFast_ = 0.2f;
  float fadeTimeInSecondsSlow_ = 0.5f;

 private:
  void OnSelectorBuilt() override;
  void InitGame() override;
  void OnScreenResized() override { LayOutBoard(); }
  void ReloadNames();

  void CreateLevel();
  void CreatePersons();
  void RandomizePersons();
  void LayOutBoard();
  void SetTextsSizes();

  // The phases of a level; each goes on to the next, and `CheckFinal` starts the last.
  Routine FadingFacesIn();
  Routine Countdown();
  Routine FadingFacesOut();
  Routine FadingFacesAndNamesIn();
  Routine FadingNamesOut();
  /// Starts to fade a grid in or out.
  Tween Fade(const GridLayout& grid, float opacity, float seconds);

  std::optional<Names> names_;
  FC_Cast cast_;
  std::vector<Ref<FC_PersonScript>> personsInGame;
  std::vector<Ref<FC_NameScript>> namesInGame;
};

}  // namespace recollect
