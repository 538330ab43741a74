/*
 * Runs a level as a chain of coroutines, each of which sets inGameStatus_ and awaits the next,
 * until names can be dragged. There the chain ends, and CheckFinal takes over once no tag is
 * empty. The shared state is cast_: it is drawn once for a level, and both the labels and the
 * faces are built from it, the faces a second time after a shuffle. LayOutBoard has to follow each
 * rebuild, because the size of the board depends on what the grids hold and on whether the names
 * are shown.
 */
#include "games/faces_and_names/manager.h"

#include "engine/random.h"
#include "engine/runtime.h"
#include "foundation/localization.h"
#include "games/common/aspect_factor.h"
#include "games/common/game_screen.h"
#include "games/common/sprite_atlas_database.h"
#include "platform/assets.h"
#include "platform/host.h"

namespace recollect {
namespace {

/// The stage is empty for this long before the faces come in.
constexpr float kBeatSeconds = 0.1f;
constexpr float kGapAboveNames = 8;

}  // namespace

FC_GameManager::FC_GameManager()
    : LevelGameOf({.game = MemoryGames::FacesAndNames, .prefix = "FC", .stopsMusicAtEnd = true}) {}

void FC_GameManager::OnSelectorBuilt() {
  Localization& localization = *Localization::Instance;
  // names_ is empty only the first time, so building the selector again does not subscribe twice.
  // The table is still read anew each time.
  if (!names_) localization.OnChangeLanguage.Subscribe(*this, &FC_GameManager::ReloadNames);
  names_.emplace(TheHost().assets().ReadText("levels/FC_Names.csv").value_or(""),
                 localization.language());
}

void FC_GameManager::ReloadNames() { names_->ReloadNames(Localization::Instance->language()); }

void FC_GameManager::InitGame() {
  inGameStatus_ = FC_InGameStatus::Starting;
  CreateLevel();
  StartRoutine(FadingFacesIn());
  StartedPlaying();
}

void FC_GameManager::CreateLevel() {
  const SpriteAtlasDatabase& atlases = *SpriteAtlasDatabase::Instance;
  cast_ = ChooseCast(level(), *names_, atlases.GetSpriteList(SpriteAtlasType::Faces_Men),
                     atlases.GetSpriteList(SpriteAtlasType::Faces_Women), Rng());
  // Has to come before the new pieces are attached, or they would be forgotten along with the old
  // ones.
  drags_->Reset();

  CreatePersons();
  // Only this first set of faces gets its names shown. RandomizePersons builds the second set with
  // CreatePersons alone, so those tags start empty.
  for (const auto& person : personsInGame) person->tag->Show(person->name_);

  // Hidden as well as transparent, because LayOutBoard asks active() whether to make room for the
  // names.
  Node& panel = namesContainer_->node().SetOpacity(0).Hide();
  panel.DestroyChildren();
  namesInGame.clear();
  for (const std::string& name : cast_.names) {
    namesInGame.emplace_back(
        AddNameLabel(panel, "Name_" + std::to_string(namesInGame.size()), name));
    drags_->Attach(*namesInGame.back());
  }
  LayOutBoard();
}

// Runs twice in a level, and each time leaves the grid transparent for the fade that follows. It
// does not reset drags_, so the labels attached in CreateLevel stay attached the second time.
void FC_GameManager::CreatePersons() {
  Node& grid = personsContainer_->node().SetOpacity(0);
  grid.DestroyChildren();
  personsInGame.clear();
  for (const PersonStruct& person : cast_.persons) {
    personsInGame.emplace_back(
        AddPerson(grid, "Person_" + std::to_string(personsInGame.size()), person));
    drags_->Attach(*personsInGame.back());
  }
}

void FC_GameManager::RandomizePersons() {
  Rng().Shuffle(cast_.persons);
  CreatePersons();
  namesContainer_->node().Show();
  LayOutBoard();
}

void FC_GameManager::LayOutBoard() {
  const FC_BoardLayout layout =
      FC_CellResizer::SetGLGparams2(level().personAmount_, AspectFactor());
  const auto arrange = [&layout](GridLayout& grid, Vec2 cellSize) {
    grid.Edit().columns = layout.columns;
    grid.Edit().cellSize = cellSize;
    grid.Refresh();
    return grid.node().Size();
  };
  const Vec2 persons = arrange(*personsContainer_, layout.personsCellSize);
  const Vec2 names = arrange(*namesContainer_, layout.namesCellSize);
  SetTextsSizes();

  // Without the names, the faces have the middle of the screen to themselves.
  const bool withNames = namesContainer_->node().active();
  // If the faces take 300 units and the names 100, the content is 408 high with the panel and 300
  // without it, and the panel starts 308 below the top.
  const float height = persons.y + (withNames ? kGapAboveNames + names.y : 0);
  namesContainer_->node().SetPosition({0, -persons.y - kGapAboveNames});
  Game->Find(kContentPath)->SetSize({names.x, height});
  // Beside the result the board is only the faces.
  WinClip().Curve(kContentPath, Property::Height, {{0, height}, {1, persons.y}});
}

// Gives all faces one font size and all labels another. The test for `introducing` relies on the
// order of FC_InGameStatus; RandomizePersons already runs in FadingFacesOut, so its faces get the
// size that suits every name on offer.
void FC_GameManager::SetTextsSizes() {
  // ChooseCast adds a name with every person, so past this check namesInGame has a first element
  // too.
  if (personsInGame.empty()) return;
  NameList trueNames;
  for (const PersonStruct& person : cast_.persons) trueNames.push_back(person.name_);
  // Once the people are back without their names, any name may be put on them.
  const bool introducing = inGameStatus_ < FC_InGameStatus::FadingFacesOut;
  const float labelSize = namesInGame.front()->tag->SizeThatFits(cast_.names);
  const float personSize =
      introducing ? personsInGame.front()->tag->SizeThatFits(trueNames) : labelSize;
  for (const auto& person : personsInGame) person->tag->nameText->SetFontSize(personSize);
  for (const auto& label : namesInGame) label->tag->nameText->SetFontSize(labelSize);
}

Tween FC_GameManager::Fade(const GridLayout& grid, float opacity, float seconds) {
  return StartTween().Fade(grid.node(), opacity, seconds);
}

Routine FC_GameManager::FadingFacesIn() {
  co_await Seconds(kBeatSeconds);
  inGameStatus_ = FC_InGameStatus::FadingFacesIn;
  co_await Fade(*personsContainer_, 1, fadeTimeInSecondsFast_).Finished();
  co_await Countdown();
}

Routine FC_GameManager::Countdown() {
  inGameStatus_ = FC_InGameStatus::ShowTime;
  Prompt("FC_memorize");
  co_await CountDown(static_cast<float>(level().showTime_));
  PlayTick();
  Prompt("");
  co_await FadingFacesOut();
}

Routine FC_GameManager::FadingFacesOut() {
  inGameStatus_ = FC_InGameStatus::FadingFacesOut;
  co_await Fade(*personsContainer_, 0, fadeTimeInSecondsSlow_).Finished();
  // The faces are swapped while their grid is fully transparent, so the change of places is not
  // seen.
  RandomizePersons();
  co_await Seconds(kBeatSeconds);
  co_await FadingFacesAndNamesIn();
}

Routine FC_GameManager::FadingFacesAndNamesIn() {
  inGameStatus_ = FC_InGameStatus::FadingFacesAndNamesIn;
  // Not awaited, so that the names and the faces fade in side by side; the wait on the next line
  // lasts just as long.
  Fade(*namesContainer_, 1, fadeTimeInSecondsSlow_);
  co_await Fade(*personsContainer_, 1, fadeTimeInSecondsSlow_).Finished();

  inGameStatus_ = FC_InGameStatus::Playing;
  drags_->canDragNames_ = true;
  Prompt("FC_drag");
  OfferTutorial();
  // A level for which nobody could be found has to end too.
  if (personsInGame.empty()) CheckFinal();
}

// Returns at the first empty tag, so it can be called after any change to the board. With no
// persons at all it goes straight on, and the score is 0.
void FC_GameManager::CheckFinal() {
  for (const auto& person : personsInGame) {
    if (person->tag->IsEmpty()) return;
  }
  // Switched off before the tags are read, so that no new drag changes an answer that is being
  // scored.
  drags_->canDragNames_ = false;
  int errors = 0;
  // Check also colours the face and adds its mark, so it has to run once for every person, even
  // after an error.
  for (const auto& person : personsInGame) errors += person->Check() ? 0 : 1;
  Prompt("");
  RecordScore(ComputeFinalScore(errors, static_cast<int>(personsInGame.size())));
  StartRoutine(FadingNamesOut());
}

Routine FC_GameManager::FadingNamesOut() {
  inGameStatus_ = FC_InGameStatus::RemovingNames;
  co_await Fade(*namesContainer_, 0, fadeTimeInSecondsFast_).Finished();
  // From here on LayOutBoard counts only the faces, also if the screen is resized beside the
  // result.
  namesContainer_->node().Hide();
  inGameStatus_ = FC_InGameStatus::Ending;
  EndAnimation();
  StoppedPlaying();
}

}  // namespace recollect
