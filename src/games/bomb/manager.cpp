/*
 * Leads a level through its rounds. `InitGame` prepares the keypad and starts two routines side by
 * side: the first round, and the countdown after which the level counts as begun. `TimeToMemorize`
 * shows a new code and then unlocks the keypad; confirming locks it, scores the answer, and either
 * finishes the level or goes through `NextRound` back to `TimeToMemorize`.
 */
#include "games/bomb/manager.h"

#include "engine/runtime.h"

namespace recollect {

B_GameManager::B_GameManager()
    : LevelGameOf({.game = MemoryGames::Bomb,
                   .prefix = "B",
                   .ending = Ending::Panels,
                   .stopsMusicAtEnd = true}) {}

void B_GameManager::InitGame() {
  inGameStatus_ = B_InGameStatus::Starting;
  currentRound = 0;
  lettersInUse = DrawLetters(letterAmmount, Rng());
  keypad_->PopulateButtonLayout(std::string(kDigits) + lettersInUse);
  // Must follow the filling, since only existing keys can be locked.
  keypad_->SetLocked(true);
  StartRoutine(TimeToMemorize());
  StartRoutine(Countdown());
}

Routine B_GameManager::Countdown() {
  co_await Seconds(countdownTime_);
  PlayTick();
  inGameStatus_ = B_InGameStatus::ShowTime;
  StartedPlaying();
}

Routine B_GameManager::TimeToMemorize() {
  ShowRound(currentRound + 1, totalRound);
  SetInput("");
  deactivationNumber = CreateBombCode(level(), lettersInUse, Rng());
  paper_->Show(deactivationNumber);
  bomb_->SetMood(B_Mood::Watching);
  Prompt("TC_memorize");
  // An initial time of 5 seconds gives looks of 5, 4.5, 4 and 3.5 seconds.
  co_await Seconds(level().initialShowTime_ -
                   reduceTimePerRound * static_cast<float>(currentRound));

  // Raised only after the wait that uses it; from here on it equals the round's number, which the
  // confirm key compares with `totalRound`.
  ++currentRound;
  co_await paper_->MoveAway();
  keypad_->SetLocked(false);
  bomb_->SetMood(B_Mood::Worried);
  Prompt("TC_repeat");
}

void B_GameManager::SetInput(std::string input) {
  inputNumber = std::move(input);
  bomb_->Display(inputNumber);
}

void B_GameManager::PressBombNumberButton(char key) {
  if (std::ssize(inputNumber) >= kLongestCode) return;
  PlaySound(botonBomba);
  SetInput(inputNumber + key);
}

void B_GameManager::PressBombEraseNumberButton() {
  PlaySound(botonBomba);
  if (!inputNumber.empty()) SetInput(inputNumber.substr(0, inputNumber.size() - 1));
}

void B_GameManager::PressConfirmBombNumberButton() {
  PlaySound(botonBomba);
  keypad_->SetLocked(true);
  Prompt("");
  const bool right = inputNumber == deactivationNumber;
  bomb_->SetMood(right ? B_Mood::Defused : B_Mood::BlownUp);
  if (right) score_ += kBestScore / totalRound;
  // The last answer finishes the level at once, without `EndRound` or a pause.
  if (currentRound == totalRound) return FinishLevel(score_);
  EndRound(right);
  StartRoutine(NextRound());
}

Routine B_GameManager::NextRound() {
  co_await Seconds(kRoundPauseSeconds);
  co_await TimeToMemorize();
}

void B_GameManager::OnPanelShown() {
  inGameStatus_ = B_InGameStatus::Ending;
  // Each of the two panels must hold a `B_Bomb` of its own.
  B_Bomb& bomb = *(Won() ? Win : Lose)->FindFirst<B_Bomb>();
  bomb.SetMood(Won() ? B_Mood::Defused : B_Mood::BlownUp);
}

}  // namespace recollect
