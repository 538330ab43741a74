/*
 * Runs a level of bouncing balls from the random sequence to the score. Routines show the sequence
 * and then open the player's turn; taps are checked one by one until a mistake or the end of the
 * sequence closes it. The status is the gate between the two: taps count only during the turn. A
 * lost round does not end the level, and every new round adds one bounce to the same sequence.
 */
#include "games/bouncing_balls/manager.h"

#include <cmath>

#include "engine/log.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "games/common/status_line.h"

namespace recollect {
namespace {

/// From the cue to watch to the first bounce.
constexpr float kCueSeconds = 0.5f;

}  // namespace

BB_GameManager::BB_GameManager()
    : LevelGameOf({.game = MemoryGames::BouncingBalls,
                   .prefix = "BB",
                   .ending = Ending::Panels,
                   .stopsMusicAtEnd = true}) {
  // The last round's banner has its own sound.
  finishClip_ = {};
  gameOverClip_ = {};
}

void BB_GameManager::InitGame() {
  inGameStatus_ = BB_InGameStatus::Starting;
  currentRound = 1;
  correctGuesses = 0;
  totalPosibleGuesses = 0;
  selecteTheme = static_cast<BB_Theme>(Rng().Range(0, kSportCount));
  field_->SetUp(selecteTheme, level().numberOfBalls);

  gameSecuence.clear();
  // The call inside the log line is what lengthens the sequence; without it the loop would not
  // end.
  while (std::ssize(gameSecuence) < level().initialBallsActivation) {
    LogInfo("GAME SEQUENCE = {}", AddBounce());
  }
  ShowRound(currentRound, totalRound);
  StartRoutine(GetReady());
}

int BB_GameManager::AddBounce() {
  return gameSecuence.emplace_back(Rng().Range(0, level().numberOfBalls));
}

Routine BB_GameManager::GetReady() {
  Prompt("TC_getready");
  // The time left is worked out from the play time in each frame, so frame lengths do not add up
  // to an error. At a play time of 1.2 s, 1.8 s are left: the ring is at 0.6 and the number is 2.
  for (float left = getReadyTime_; left > 0; left = getReadyTime_ - PlayTime()) {
    statusLine_->ShowDial().Print(left / getReadyTime_, static_cast<int>(std::ceil(left)));
    co_await NextFrame();
  }
  statusLine_->HideShowTime();
  StartedPlaying();
  PlayTick();
  co_await TriggerSecuence();
}

Routine BB_GameManager::TriggerSecuence() {
  // Counted when the sequence is shown, so taps that a mistake cuts off still weigh on the score.
  // A first sequence of 2 asks for 2 + 3 + 4 + 5 = 14 taps in four rounds.
  totalPosibleGuesses += static_cast<int>(gameSecuence.size());
  Prompt("TC_memorize");
  co_await Seconds(kCueSeconds);
  for (const int number : gameSecuence) {
    PlaySound(field_->balls[number]->ballClip);
    co_await field_->balls[number]->Bounce();
  }
  tapsInRound_ = 0;
  inGameStatus_ = BB_InGameStatus::ShowTime;
  Prompt("TC_repeat");
}

void BB_GameManager::PressBall(int ball) {
  if (inGameStatus_ != BB_InGameStatus::ShowTime) return;
  field_->balls[ball]->BallTouched();
  PlaySound(field_->balls[ball]->ballClip);

  // The index moves on with every tap. It cannot pass the end, because the last right tap finishes
  // the round and so closes the turn.
  if (ball != gameSecuence[tapsInRound_++]) return FinishRound(false);
  ++correctGuesses;
  if (tapsInRound_ == gameSecuence.size()) FinishRound(true);
}

void BB_GameManager::FinishRound(bool right) {
  // Closes the turn before anything else, so that further taps are ignored during the pause.
  inGameStatus_ = BB_InGameStatus::Starting;
  Prompt("");
  EndRound(right);
  if (currentRound < totalRound) {
    StartRoutine(SiguienteRonda());
  } else {
    FinishLevel(BouncingBallsScore(correctGuesses, totalPosibleGuesses));
  }
}

Routine BB_GameManager::SiguienteRonda() {
  co_await Seconds(kRoundPauseSeconds);
  ShowRound(++currentRound, totalRound);
  AddBounce();
  co_await TriggerSecuence();
}

void BB_GameManager::OnPanelShown() {
  inGameStatus_ = BB_InGameStatus::Ending;
  // Each end panel must contain a field, as the search result is dereferenced directly.
  BB_Field& field = *(Won() ? Win : Lose)->FindFirst<BB_Field>();
  field.SetUp(selecteTheme, level().numberOfBalls);
  if (Won()) field.Cheer();
}

}  // namespace recollect
