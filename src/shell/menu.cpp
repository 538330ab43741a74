/*
 * Fills the menu with fresh tiles at start, then sweeps the list from bottom to top until the list
 * reports a scroll.
 */
#include "shell/menu.h"

#include <algorithm>

#include "shell/game_manager.h"

namespace recollect {

void MenuScrollAnimation::OnCreate() {
  _scrollRect->Scrolled.Subscribe(*this, &MenuScrollAnimation::Stop);
}

void MenuScrollAnimation::OnUpdate() {
  const float position = _scrollRect->NormalizedPosition();
  const float allowed = std::clamp(position, _minScrolPosition, _maxScrolPosition);
  if (allowed != position) _scrollRect->SetNormalizedPosition(allowed);
}

void MenuScrollAnimation::AnimateScroll() {
  Stop();
  StartRoutine(Sweep());
}

Routine MenuScrollAnimation::Sweep() {
  // The list has its height only once the new tiles are laid out.
  co_await EndOfFrame();
  _scrollRect->SetNormalizedPosition(0);
  co_await EndOfFrame();
  // The ease is fast at first: halfway through the time the position is already 1 - 0.5^3 = 0.875.
  StartTween().Value(0, 1, _duration, Ease::OutCubic,
                     [this](float position) { _scrollRect->SetNormalizedPosition(position); });
}

// The routine ends as soon as it has started the tween, so stopping only one of them could leave
// the sweep running.
void MenuScrollAnimation::Stop() {
  StopAllRoutines();
  StopAllTweens();
}

void Menu::OnStart() {
  GameManager& manager = *GameManager::Instance;
  gamesContainer_->DestroyChildren();
  manager.PopulateGames(*gamesContainer_);
  menuScrollAnimation_->AnimateScroll();
  manager.Initialize();
  manager.CheckDeepLink();
}

void Menu::PressDaily() { GameManager::Instance->ClickDailyChallenge(); }

}  // namespace recollect
