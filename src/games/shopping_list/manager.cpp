/*
 * Drives a level as a chain of states in which routines and blue fades take turns. A routine waits
 * and then shows a fade, and the fade's events call back to switch the view and start the next
 * step. Taps count only in the state meant for them, so those that come during a change are
 * ignored.
 */
#include "games/shopping_list/manager.h"

#include "engine/runtime.h"
#include "games/common/status_line.h"
#include "shell/game_manager.h"

namespace recollect {
namespace {

constexpr float kWrongAnswerSeconds = 1;

}  // namespace

SL_GameManager::SL_GameManager()
    : LevelGameOf({.game = MemoryGames::ShoppingList,
                   .prefix = "SL",
                   .stopsMusicAtEnd = true,
                   .tutorialAtEnd = true}) {}

void SL_GameManager::InitGame() {
  inGameStatus_ = SL_InGameStatus::Starting;
  errors_ = 0;
  // The list's length is also the number of taps allowed in the shop.
  iTemsLeft_ = level().itemsInList_;
  CreateLevel();
  StartRoutine(Countdown());
  StartedPlaying();
}

void SL_GameManager::OnLevelLeft() {
  for (const auto& fade : {Bluefade, Bluefade2, Bluefade3}) fade->Hide();
}

void SL_GameManager::CreateLevel() {
  const SL_Errand errand = DealErrand(level(), AllItems(), Rng());
  list_->Write(errand.itemsInList);
  for (int slot = 0; slot < kShelfSlots; ++slot)
    slots_[slot]->SetItemProperties(errand.itemsInShop[slot]);
}

// Compares addresses, so `view` must be one of the four layers; any other node would hide them
// all.
void SL_GameManager::ShowOnly(const Node& view) {
  for (const auto& layer : {getReadyLayer_, ListLayer, DistractorLayer, ShopLayer})
    layer->SetActive(layer == &view);
}

Routine SL_GameManager::Countdown() {
  inGameStatus_ = SL_InGameStatus::Countdown;
  ShowOnly(*getReadyLayer_);
  co_await Seconds(countdownTime_);
  inGameStatus_ = SL_InGameStatus::GoingToShowTime;
  Bluefade->Show();
}

void SL_GameManager::SetListLayer() {
  ShowOnly(*ListLayer);
  Prompt("TC_memorize");
  const auto showTime = static_cast<float>(level().showTime_);
  statusLine_->PrintShowTime(showTime, showTime);
}

// The state leaves `ShowTime` before the fade is shown, which leads to the sum if the level has
// one and straight to the shop if not.
Routine SL_GameManager::ShowTime() {
  inGameStatus_ = SL_InGameStatus::ShowTime;
  co_await CountDown(static_cast<float>(level().showTime_));
  PlayTick();
  inGameStatus_ = SL_InGameStatus::DoNothing;
  (level().hasDistractor_ ? Bluefade3 : Bluefade2)->Show();
}

void SL_GameManager::SetDistractorLayer() {
  ShowOnly(*DistractorLayer);
  Prompt("SL_sum_title");
  SetNewDistractor();
}

void SL_GameManager::SetNewDistractor() {
  const SL_Distractor sum = DrawDistractor(botLimit_, topLimit_, Rng());
  Question_->Set(sum.question);
  // Comparing values is enough to find the right answer, since the four numbers all differ.
  for (int i = 0; i < kSumAnswers; ++i)
    answers_[i]->Offer(sum.answers[i], sum.answers[i] == sum.result);
  inGameStatus_ = SL_InGameStatus::Distractor;
}

// The state changes before anything else, so a second tap cannot reveal another answer. A wrong
// one leads to a new sum, as often as needed, and leaves `errors_` alone.
void SL_GameManager::PressAnswer(SL_DistractorAnswer& answer) {
  if (inGameStatus_ != SL_InGameStatus::Distractor) return;
  inGameStatus_ = SL_InGameStatus::ShowingDistractorResult;
  answer.Reveal();
  if (answer.isCorrectAnswer()) {
    PlaySound(OKClip_);
    Bluefade2->Show();
  } else {
    PlaySound(WrongCLip_);
    StartRoutine(AskAgain());
  }
}

Routine SL_GameManager::AskAgain() {
  co_await Seconds(kWrongAnswerSeconds);
  PlaySound(GameManager::Instance->buttonClip_);
  SetNewDistractor();
}

void SL_GameManager::SetShopLayer() {
  ShowOnly(*ShopLayer);
  inGameStatus_ = SL_InGameStatus::Playing;
  PrintItemsLeft();
  OfferTutorial();
}

// Right and wrong taps alike use up one of the allowed taps. With 5 products on the list and 2
// wrong taps, the level ends after the fifth tap with 3 products found and 2 errors to score.
void SL_GameManager::OnItemPressed(SL_ShopItem& slot) {
  if (inGameStatus_ != SL_InGameStatus::Playing) return;
  slot.Pick();
  PlaySound(slot.itemInList() ? OKClip_ : WrongCLip_);
  if (!slot.itemInList()) ++errors_;
  if (--iTemsLeft_ > 0) return PrintItemsLeft();
  inGameStatus_ = SL_InGameStatus::Ending;
  FinishLevel(ShoppingScore(errors_, level().itemsInList_));
}

void SL_GameManager::PrintItemsLeft() { Prompt("SL_left", iTemsLeft_); }

}  // namespace recollect
