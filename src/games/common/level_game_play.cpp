// How a level begins and ends, and what the skeleton does for a game in between.
#include <algorithm>
#include <cmath>

#include "ads/ads_manager.h"
#include "daily/daily_manager.h"
#include "engine/engine.h"
#include "engine/runtime.h"
#include "foundation/audio_manager.h"
#include "foundation/localization.h"
#include "games/common/end_text.h"
#include "games/common/end_view.h"
#include "games/common/game_screen.h"
#include "games/common/level_game.h"
#include "games/common/level_selector.h"
#include "games/common/round_banner.h"
#include "games/common/round_pips.h"
#include "games/common/status_line.h"
#include "games/common/tutorial_panel.h"
#include "shell/game_manager.h"

namespace recollect {

void LevelGame::BeginLevel() {
  // The layers beneath are covered whole; hidden, they cost nothing and take no pointer.
  LevelSelector->node().Hide();
  Tutorial->node().Hide();
  objInicioDaily->Hide();
  Game->Show();
  activeLayer_ = Layer::Game;

  isGameRunning = true;
  scoreRecorded_ = false;
  score_ = 0;
  startTime_ = GameTime();
  storedTime_ = 0;

  Game->Get<Animator>()->Play(WinClipName() + "Reset");
  for (const auto& ending : {Win, Lose, FadeToWin, FadeToLose}) ending->Hide();
  for (const auto& layer : pieceLayers_) layer->SetTakesPointer(true);
  ctrl_FinRonda->Hide();
  statusLine_->HideShowTime();
  Prompt("");
  ShowRound(0, 0);
  WithdrawTutorial();
  SetGameLevelLabel();

  const bool dailyRun = GameManager::Instance->modoDailyChallengue;
  header_->Show();
  LevelSelectorButton_->SetActive(!dailyRun);
  endView_->OfferButtons(dailyRun);

  InitGame();
  if (traits_.numRondas > 0) BeginRound(1);
  AdsManager::Instance->ShowBanner(false);
  Engine::Current().PrepareToShow(*Game);
}

void LevelGame::BeginRound(int round) {
  rondaAct = round;
  ShowRound(rondaAct, traits_.numRondas);
  StartRound();
  // What the round keeps hidden at first, such as its board, is shown a few moments later.
  Engine::Current().PrepareToShow(*Game);
}

void LevelGame::SetGameLevelLabel() {
  const Localization& texts = *Localization::Instance;
  const std::string label = GameManager::Instance->modoDailyChallengue
                                ? texts.GetText("daily_challengue")
                                : texts.GetText("level") + " " + currentLevel_->code_;
  levelLabel_->Set(label);
  SetPanelLabel(*Win_levelLabelText_, label);
  SetPanelLabel(*Lose_levelLabelText_, label);
}

void LevelGame::PlaySound(const AudioClip& clip, float volume) {
  if (clip) AudioManager::Instance->PlaySound(clip, volume);
}

void LevelGame::PlayTick() { PlaySound(GameManager::Instance->timeClickClip_); }

void LevelGame::Prompt(const std::string& textCode) {
  statusLine_->Say(textCode.empty() ? "" : Localization::Instance->GetText(textCode));
}

void LevelGame::Prompt(const std::string& textCode, int count) {
  statusLine_->Say(Localization::Instance->GetText(textCode) + " " + std::to_string(count));
}

void LevelGame::PrintElapsedTime() { statusLine_->Say(ClockText(static_cast<int>(PlayTime()))); }

void LevelGame::OnUpdate() {
  if (ClockShows()) PrintElapsedTime();
}

double LevelGame::SecondsUntilNextStep() const {
  return ClockShows() ? SecondsUntilTheClockTicks() : kNothingDue;
}

double LevelGame::SecondsUntilTheClockTicks() const {
  // A little early, since the play time is rounded to a float: a frame that found the new second
  // before it was due would show it a frame late in the window.
  constexpr double kEarly = 0.001;
  const double seconds = PlayTime();
  return std::max(0.0, 1 - (seconds - std::floor(seconds)) - kEarly);
}

Routine LevelGame::CountDown(float seconds) {
  co_await statusLine_->ShowDial().CountDown(seconds);
  statusLine_->HideShowTime();
}

void LevelGame::StartedPlaying() {
  // A level that is fading out has been stopped, and nobody would stop it again.
  if (!action_) DailyManager::Instance->StartedPlaying();
}

void LevelGame::StoppedPlaying() { DailyManager::Instance->StoppedPlaying(); }

float LevelGame::PlayTime() const { return storedTime_ + (GameTime() - startTime_); }

void LevelGame::ShowRound(int round, int rounds) { roundPips_->Show(round, rounds); }

void LevelGame::EndRound(bool right) {
  WithdrawTutorial();
  ctrl_FinRonda->IniciarAcierto(right);
}

void LevelGame::GoToNextRound(bool right) {
  EndRound(right);
  StartRoutine(SiguienteRonda());
}

Routine LevelGame::SiguienteRonda() {
  co_await Seconds(kRoundPauseSeconds);
  BeginRound(rondaAct + 1);
}

Clip& LevelGame::WinClip() const { return Game->Get<Animator>()->AddClip(WinClipName()); }

void LevelGame::FinishLevel(int score) {
  if (traits_.ending != Ending::Panels) StoppedPlaying();
  RecordScore(score);
  EndAnimation();
}

void LevelGame::RecordScore(int score) {
  if (std::exchange(scoreRecorded_, true)) return;
  score_ = std::clamp(score, 0, kBestScore);
  inGameTutotialButton->SetActive(traits_.tutorialAtEnd);
  PrintFinalScore();
  PrintEndText();
  if (!GameManager::Instance->modoDailyChallengue) levelLoader_->SaveResult(*currentLevel_, score_);
}

void LevelGame::PrintFinalScore() {
  DailyManager::Instance->AddToTotalScore(score_, traits_.game);
  GameManager::Instance->CompleteLevel_Event(traits_.game, currentLevel_->code_, score_);
  endView_->PrintScore(score_, Won());
}

void LevelGame::PrintEndText() {
  endView_->levelCompletedText_->Set(Localization::Instance->GetText(EndTextCode()));
}

std::string LevelGame::EndTextCode() const {
  return EndTextCodeByBand("PC_levelcompleted_", score_, Rng());
}

void LevelGame::EndAnimation() {
  AdsManager::Instance->HideBanner();
  if (traits_.stopsMusicAtEnd) AudioManager::Instance->StopMusic(0);
  PlaySound(Won() ? finishClip_ : gameOverClip_);
  ShowRound(0, 0);
  if (traits_.ending == Ending::Panels) {
    // The last move stays in view, and still, while the header's way back keeps answering.
    for (const auto& layer : pieceLayers_) layer->SetTakesPointer(false);
    (Won() ? FadeToWin : FadeToLose)->Show();
  } else {
    Game->Get<Animator>()->Play(WinClipName());
  }
}

void LevelGame::ShowPanel(Node& panel) {
  StoppedPlaying();
  panel.Show();
  // The panel fills the screen: the way back and the level's name go, and their bar with them.
  header_->Hide();
  Game->Get<Animator>()->Play(WinClipName());
  OnPanelShown();
}

}  // namespace recollect
