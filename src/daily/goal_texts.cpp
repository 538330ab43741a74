/*
 * Keeps texts in step with DailyManager by filling in its values when they start and again on each
 * OnFreshStart. DailySetText replaces the placeholders in a localized text before its base class
 * shows it, DailyCurrentStreakDayText writes a bare number, and QuilloSetText picks one of several
 * text codes at random.
 */
#include "daily/goal_texts.h"

#include <algorithm>
#include <utility>

#include "daily/daily_manager.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "engine/text_scan.h"
#include "foundation/localization.h"
#include "shell/game_manager.h"
#include "theme/pieces.h"

namespace recollect {
namespace {

std::string TargetGameName() {
  const MemoryGame* game = GameManager::Instance->GetMemoryGame(
      DailyManager::Instance->BeatMultipleLevelsOfOneGameTargetGame);
  // Without a target game the sentence still needs something in the name's place.
  return game ? Localization::Instance->GetText(game->Name) : "…";
}

}  // namespace

int StreakDayToShow() {
  const DailyManager& daily = *DailyManager::Instance;
  // With a goal of 7, a streak of 8 days still shows as day 7.
  return std::min(daily.GetCurrentStreakDays(), daily.GetStreakDaysGoal());
}

void DailySetText::OnStart() {
  SetTextColorChange::OnStart();
  DailyManager::Instance->OnFreshStart.Subscribe(*this, &DailySetText::UpdateText);
}

void DailySetText::ApplyText(const std::string& text) {
  const DailyManager& daily = *DailyManager::Instance;
  std::string filled = ReplaceAll(text, "<dailyGameName>", TargetGameName());
  // The closing bracket belongs to the placeholder, so replacing `<dailyTarget>` leaves
  // `<dailyTarget2>` untouched.
  for (const auto& [placeholder, value] :
       {std::pair{"<days>", daily.GetStreakDaysGoal()},
        {"<streakDay>", StreakDayToShow()},
        {"<dailyTarget>", daily.GetRealTargetValue()},
        {"<dailyTarget2>", daily.GetRealSecondaryTargetValue()}}) {
    filled = ReplaceAll(filled, placeholder, std::to_string(value));
  }
  SetTextColorChange::ApplyText(filled);
}

DailySetText& AddDailyText(Node& parent, std::string name, std::string textCode,
                           const TextStyle& style) {
  Node& node = AddText(parent, std::move(name), style).node();
  return node.Add<DailySetText>(std::move(textCode), palette::kMain);
}

void DailyCurrentStreakDayText::OnStart() {
  UpdateText();
  DailyManager::Instance->OnFreshStart.Subscribe(*this, &DailyCurrentStreakDayText::UpdateText);
}

void DailyCurrentStreakDayText::UpdateText() {
  node().Get<Text>()->Set(std::to_string(DailyManager::Instance->GetCurrentStreakDays()));
}

void QuilloSetText::OnStart() {
  // The code is picked before the base class starts, so that it has a text to begin with.
  UpdateQuilloText();
  SetText::OnStart();
  DailyManager::Instance->OnFreshStart.Subscribe(*this, &QuilloSetText::UpdateQuilloText);
}

void QuilloSetText::UpdateQuilloText() {
  const bool completed = DailyManager::Instance->DayCompleted;
  // Each call draws anew, so the words may change even when the day's state has not.
  SetTextCode(Rng().Pick(completed ? _textCodesCompleted : _textCodesUncompleted));
}

}  // namespace recollect
