/*
 * Sits between a screen and the ads service and turns the wish for a collapsible banner into a yes
 * or no for each game. CountNewGame applies the starting game and the frequency, and Act keeps the
 * state and the timer in step with what is shown. When the visible time runs out, CountVisibleTime
 * swaps in a normal banner. Initialize relies on the game count that OnCreate has read from the
 * preferences.
 */
#include "ads/collapsible_banner_manager.h"

#include <fmt/core.h>

#include "ads/ads_manager.h"
#include "engine/runtime.h"

namespace recollect {

void CollapsibleBannerConfiguration::RemoveNegatives() {
  for (int* value : {&Enabled, &StartingGame, &Frequency}) {
    // Zero is kept: Enabled 0 still means off. A Frequency of -3 becomes 1, a collapsible banner
    // in every game.
    if (*value < 0) *value = 1;
  }
  if (MaxSecondsInGame < 0) MaxSecondsInGame = CollapsibleBannerConfiguration().MaxSecondsInGame;
}

void CollapsibleBannerManager::OnCreate() {
  Singleton::OnCreate();
  currentGame_ = Prefs().GetInt(CURRENT_GAME);
}

void CollapsibleBannerManager::Initialize() {
  if (currentGame_ >= config_.StartingGame) {
    stage_ = Stage::Collapsibles;
    // With a Frequency of 2 this is 1, so the first new game of the run goes without and the
    // second gets one.
    gamesToCollapsible_ = config_.Frequency - 1;
  }
  Trace(fmt::format("Collapsible manager:\nstartingGame: {}\nfrequency: {}\nmaxTime: {}",
                    config_.StartingGame, config_.Frequency, config_.MaxSecondsInGame));
}

void CollapsibleBannerManager::ShowBanner(bool isCollapsible, bool newGame) {
  if (DEBUG_forceCollapsibleAlways) config_.Enabled = 0;
  if (!IsEnabled()) {
    AdsManager::Instance->ShowBanner(isCollapsible);
    return;
  }
  Trace("Collapsible Manager -> ShowBanner");
  const bool collapsible =
      newGame ? CountNewGame(isCollapsible) : isCollapsible && gameHasCollapsible_;
  AdsManager::Instance->ShowBanner(collapsible);
  if (collapsible) Act(newGame ? CollapsibleAction::Start : CollapsibleAction::Resume);
}

bool CollapsibleBannerManager::CountNewGame(bool isCollapsible) {
  const auto traceGamesToGo = [this] {
    Trace(fmt::format("Collapsible Manager -> _gamesToCollapsible: {}", gamesToCollapsible_));
  };
  Trace("Collapsible Manager -> New Game");
  if (stage_ == Stage::Collapsibles) {
    Trace("Collapsible Manager -> _stage == Stage.Collapsibles");
    if (!isCollapsible) return false;
    traceGamesToGo();
    if (gamesToCollapsible_ > 0) {
      // Only games that ask for a collapsible banner count down. With the defaults, game 2 gets
      // one and sets this to 1, game 3 lowers it to 0 and game 4 gets the next.
      --gamesToCollapsible_;
      traceGamesToGo();
      return false;
    }
  } else {
    Trace("Collapsible Manager -> _stage == Stage.NoCollapsibles");
    // The increment in this trace is the count itself; it runs with printLog off too, so the line
    // cannot be dropped as mere logging.
    Trace(fmt::format("Collapsible Manager -> _currentGame: {}", ++currentGame_));
    if (currentGame_ < config_.StartingGame) return false;
    stage_ = Stage::Collapsibles;
    Trace("Collapsible Manager -> _stage == Stage.Collapsibles");
    Prefs().SetInt(CURRENT_GAME, currentGame_);
    Prefs().Save();
  }
  Trace("Collapsible Manager -> Show collapsible");
  gamesToCollapsible_ = config_.Frequency - 1;
  return true;
}

void CollapsibleBannerManager::HideBanner() {
  AdsManager::Instance->HideBanner();
  if (IsEnabled() && gameHasCollapsible_) Act(CollapsibleAction::Pause);
}

void CollapsibleBannerManager::DestroyBanner() {
  AdsManager::Instance->DestroyBanner();
  if (IsEnabled()) Act(CollapsibleAction::Stop);
}

void CollapsibleBannerManager::Act(CollapsibleAction action) {
  using enum CollapsibleAction;
  // Stopping first keeps a single count running. Pause leaves elapsedSeconds_ alone: after 12 of
  // 30 seconds, Resume has 18 left.
  timer_.Stop();
  if (action == Start || action == Stop) {
    elapsedSeconds_ = 0;
    gameHasCollapsible_ = action == Start;
  }
  visible_ = action == Start || action == Resume;
  if (visible_) timer_ = StartRoutine(CountVisibleTime());
  OnCollapsibleBannerChangedVisibility.Raise(visible_);
}

Routine CollapsibleBannerManager::CountVisibleTime() {
  while (elapsedSeconds_ < config_.MaxSecondsInGame) {
    co_await RealSeconds(1);
    ++elapsedSeconds_;
  }
  Trace("OnMaxCollapsibleBannerShowTimeReached");
  // Ends the game's collapsible banner through Act, so a later show that is not a new game stays
  // normal.
  DestroyBanner();
  AdsManager::Instance->ShowBanner(false);
}

void CollapsibleBannerManager::Trace(const std::string& line) const {
  if (printLog) AdsManager::Instance->Log(line, AdFormat::BANNER);
}

}  // namespace recollect
