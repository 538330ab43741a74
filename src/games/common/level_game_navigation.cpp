// How the player moves between the selector, the tutorial and a level.
#include "ads/ads_manager.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "foundation/audio_manager.h"
#include "games/common/level_game.h"
#include "games/common/level_selector.h"
#include "games/common/tutorial_panel.h"
#include "platform/assets.h"
#include "shell/game_manager.h"
#include "shell/remote_config_popups_manager.h"

namespace recollect {
namespace {

constexpr float kMusicFadeSeconds = 0.3f;

bool InDailyRun() { return GameManager::Instance->modoDailyChallengue; }

void PlayClick() { AudioManager::Instance->PlaySound(GameManager::Instance->buttonClip_, 1); }

}  // namespace

LevelGame::LevelGame(GameTraits traits, LevelLoader::RowReader readRow)
    : traits_(std::move(traits)), readRow_(std::move(readRow)) {}

const MemoryGame& LevelGame::record() const {
  return *GameManager::Instance->GetMemoryGame(traits_.game);
}

// The references that AddGameScreen wires must be in place by now, since Initialize uses them at
// once.
void LevelGame::OnCreate() {
  HandleBackKey(BackLayer::Scene, [this] { return PressBackKey(); });
  node().Add<CustomLayout>([this](Vec2) {
    // Once the score is recorded the board has had its turn, so a new screen shape no longer
    // concerns the game.
    if (isGameRunning && !scoreRecorded_) OnScreenResized();
  });
  objInicioDaily->SetActive(InDailyRun() && traits_.dailyIntro);
  Initialize(false);
}

// With `fromFade` the cover is still on the screen and must be left alone: its own clip fades it
// out and hides it.
void LevelGame::Initialize(bool fromFade) {
  AudioManager::Instance->PlayMusic(GameManager::Instance->bgMusicClip_, 1, kMusicFadeSeconds);

  const std::string tableName = "levels/" + traits_.prefix + "_Levels.csv";
  const auto table = TheHost().assets().ReadText(tableName);
  if (!table) LogError("[LevelLoader] There is no table {}", tableName);
  levelLoader_.emplace(Prefs(), record().PP_LEVEL_PREFIX, readRow_);
  // A missing table is logged and read as empty text.
  levelLoader_->LoadLevels(table.value_or(""));

  LevelSelector->node().Show();
  LevelSelector->PopulateLevels(*levelLoader_);
  if (!fromFade) FadeInOut->Hide();
  Tutorial->node().Hide();
  Game->Hide();
  activeLayer_ = Layer::LevelSelector;
  isGameRunning = false;
  for (const Image* image : Game->FindAll<Image>()) image->sprite().Prepare();
  Engine::Current().PrepareToShow(*Game);
  OnSelectorBuilt();
}

// The cover is active from FadeToChangeLayer until its clip ends, so a second press during a fade
// is dropped.
bool LevelGame::Accepts(Layer layer) const { return activeLayer_ == layer && !FadeInOut->active(); }

// Goes through the same handlers as the buttons, so their layer checks hold here too. In the daily
// run the key does nothing.
bool LevelGame::PressBackKey() {
  if (InDailyRun()) return true;
  switch (activeLayer_) {
    case Layer::LevelSelector: PressHomeButton(); break;
    case Layer::Tutorial: PressCloseTutorialButton(); break;
    case Layer::Game: PressLevelSelectorButton(); break;
  }
  return true;
}

void LevelGame::PressHomeButton() {
  if (!Accepts(Layer::LevelSelector)) return;
  PlayClick();
  GameManager::Instance->PressHomeButton();
}

void LevelGame::PressLevelButton(int index) {
  if (Accepts(Layer::LevelSelector)) OpenLevel(index);
}

// The daily level is an index from 0, and it is taken only while the selector is the active layer.
void LevelGame::ClickDailyPlay() { PressLevelButton(GameManager::Instance->dailyChallengueNivel); }

void LevelGame::OpenLevel(int index) {
  if (index < 0 || index >= std::ssize(levelLoader_->levels())) {
    return LogError("[LevelGame] There is no level {}", index + 1);
  }
  currentLevel_ = levelLoader_->levels()[index];
  PlayClick();
  // The first launch shows the tutorial instead. `currentLevel_` is already set by then, so
  // StartLevel can fall back on it.
  if (Prefs().GetInt(record().PP_LAUNCHED) == 0) return ShowTutorial();
  FadeToChangeLayer(Action::OpenLevel);
}

void LevelGame::StartLevel() {
  if (!Accepts(Layer::Tutorial)) return;
  // The loader's choice replaces the level that was pressed; without one the pressed level stays,
  // and with neither the tutorial just closes.
  if (auto level = levelLoader_->NextToPlay()) currentLevel_ = std::move(level);
  if (!currentLevel_) return PressCloseTutorialButton();
  PlayClick();
  FadeToChangeLayer(Action::OpenLevel);
}

void LevelGame::OnDestroy() {
  // A link can end the scene in the middle of a level.
  if (AdsManager::Instance) AdsManager::Instance->HideBanner();
}

void LevelGame::PressLevelSelectorButton() {
  if (!Accepts(Layer::Game)) return;
  StoppedPlaying();
  PlayClick();
  FadeToChangeLayer(Action::CloseLevel);
  // Cleared at the press rather than under the cover, so a resize during the fade no longer
  // reaches the game.
  isGameRunning = false;
  AdsManager::Instance->HideBanner();
}

void LevelGame::PressRestartButton() {
  if (!Accepts(Layer::Game)) return;
  StoppedPlaying();
  PlayClick();
  FadeToChangeLayer(Action::RestartLevel);
}

void LevelGame::PressNextLevelButton() {
  // The second test keeps further presses on the daily path even if the daily mode has been
  // switched off by then.
  if (InDailyRun() || dailyResultGiven_) return PressDailyNextButton();
  if (!Accepts(Layer::Game)) return;
  RemoteConfigPopupsManager::Instance->GameFinished(1);
  PlayClick();
  FadeToChangeLayer(Action::NextLevel);
}

void LevelGame::PressDailyNextButton() {
  // Lets one press through, so the index advances once and one result is stored.
  if (std::exchange(dailyResultGiven_, true)) return;
  AdsManager::Instance->ShowInterstitialAd();
  GameManager& shell = *GameManager::Instance;
  const int slot = shell.dailyChallengueGameIndex++;
  // The slot is the index before its increment: at 2 the score goes to slot 2 and the index
  // becomes 3. A slot past the end stores nothing, but the run still moves on.
  if (slot < std::ssize(shell.juegosDailyResultados)) shell.juegosDailyResultados[slot] = score_;
  shell.DailyChallengeJuegoSig();
}

void LevelGame::PressTutorialButton() {
  // In a level the help button's visibility is the permission: WithdrawTutorial hides it, and the
  // press is then refused.
  const bool offeredInGame = Accepts(Layer::Game) && inGameTutotialButton->active();
  if (!Accepts(Layer::LevelSelector) && !offeredInGame) return;
  PlayClick();
  ShowTutorial();
}

void LevelGame::PressCloseTutorialButton() {
  if (!Accepts(Layer::Tutorial)) return;
  PlayClick();
  HideTutorial();
}

void LevelGame::ShowTutorial() {
  activeLayer_ = Layer::Tutorial;
  Engine::Current().input().CancelPress();
  if (isGameRunning) {
    SetTutorialOpened(true);
    // Banks the running stretch: 12 seconds stored and 5 running become 17. HideTutorial starts a
    // new stretch, so reading time is not counted.
    storedTime_ = PlayTime();
    AdsManager::Instance->HideBanner();
  } else {
    // Noted on opening, not on finishing, so OpenLevel goes straight to the level next time.
    Prefs().SetInt(record().PP_LAUNCHED, 1);
    Prefs().Save();
  }
  Tutorial->OpenTutorial(isGameRunning);
  Tutorial->node().Show();
}

void LevelGame::HideTutorial() {
  Tutorial->node().Hide();
  // The layer beneath was not stored; `isGameRunning` tells which one it was.
  activeLayer_ = isGameRunning ? Layer::Game : Layer::LevelSelector;
  if (!isGameRunning) return;
  SetTutorialOpened(false);
  startTime_ = GameTime();
  // Over a result the banner would lie on the buttons.
  if (!scoreRecorded_) AdsManager::Instance->ShowBanner(false);
}

void LevelGame::FadeToChangeLayer(Action action) {
  // Set before the cover is shown, since ChangeLayerFromFade does nothing without it.
  action_ = action;
  Engine::Current().input().CancelPress();
  FadeInOut->Show();
}

void LevelGame::ChangeLayerFromFade() {
  if (!action_) return;
  const Action action = *std::exchange(action_, std::nullopt);
  if (action == Action::OpenTutorial) return ShowTutorial();
  if (action == Action::CloseTutorial) return HideTutorial();

  if (action == Action::OpenLevel) {
    AudioManager::Instance->StopMusic(0);
  } else {
    AdsManager::Instance->ShowInterstitialAd();
  }
  // Has to precede both ways on, or the old level's routines would run into the selector or the
  // next level.
  LeaveLevel();

  const auto& levels = levelLoader_->levels();
  // Numbers count from 1 and indices from 0, so a level's number is the index of the next: after
  // level 3 comes levels[3], which is level 4. With 40 levels, level 40 leads back to the
  // selector.
  const bool pastTheLast =
      action == Action::NextLevel && currentLevel_->Number() >= std::ssize(levels);
  if (action == Action::CloseLevel || pastTheLast) return Initialize(true);
  if (action == Action::NextLevel) currentLevel_ = levels[currentLevel_->Number()];
  BeginLevel();
}

void LevelGame::LeaveLevel() {
  StopAllRoutines();
  StopAllTweens();
  OnLevelLeft();
}

}  // namespace recollect
