/*
 * Ties a popup to the remote schedule. At start it fetches its conditions, at once or when the
 * document is ready, and subscribes to the moments they name. When a moment is raised it only
 * reports itself as due; the manager then picks which popup opens. It also links its closing to an
 * interstitial, and the end of an interstitial to a stored callback.
 */
#include "shell/remote_config_popup.h"

#include <algorithm>
#include <set>

#include "ads/ads_manager.h"
#include "engine/log.h"
#include "shell/remote_config_popups_manager.h"

namespace recollect {
namespace {

RemoteConfigPopupsManager& Schedule() { return *RemoteConfigPopupsManager::Instance; }

}  // namespace

void RemoteConfigPopup::OnStart() {
  if (Schedule().isPopUpInfoReady()) {
    GetRemoteConfigInfo();
  } else {
    Schedule().OnPopupInfoReady.Subscribe(*this, &RemoteConfigPopup::GetRemoteConfigInfo);
  }
  OnClose.Subscribe(*this, [this] {
    // The flag is cleared before the ad is requested, so one call to ShowInterstitialOnNextClose
    // gives one ad.
    if (std::exchange(_showInterstitialOnClose, false)) AdsManager::Instance->ShowInterstitialAd();
  });
  AdsManager& ads = *AdsManager::Instance;
  ads.OnInterstitialClosed.Subscribe(*this, &RemoteConfigPopup::InterstitialEnded);
  ads.OnInterstitialFailedToShow.Subscribe(*this, &RemoteConfigPopup::InterstitialEnded);
}

void RemoteConfigPopup::GetRemoteConfigInfo() {
  auto scheduled = Schedule().ValidatePopup(*this);
  if (!scheduled) return;
  conditions = std::move(*scheduled);
  SubscribeToEvents();
}

void RemoteConfigPopup::SubscribeToEvents() {
  // A set, so that several conditions for the same moment make one subscription.
  std::set<GameMoment> moments;
  for (const Conditions& condition : conditions) {
    if (const auto moment = ParseGameMoment(condition.game_moment)) {
      moments.insert(*moment);
    } else {
      LogError("[RemoteConfigPopUp] ERROR: 'game_moment' not properly set. Read value: {}",
               condition.game_moment);
    }
  }
  for (const GameMoment moment : moments) {
    // The names "none" and "Count" parse but have no signal, hence the null check.
    if (auto* signal = Schedule().SignalOf(moment)) {
      signal->Subscribe(*this, &RemoteConfigPopup::ShowIfConditionsMet);
    }
  }
}

void RemoteConfigPopup::UnsubscribeToEvents() {
  Schedule().OnPopupInfoReady.Unsubscribe(*this);
  // The range 0 to Count - 1 holds just the moments that have a signal, so the pointer needs no
  // check here.
  for (int moment = 0; moment < static_cast<int>(GameMoment::Count); ++moment) {
    Schedule().SignalOf(static_cast<GameMoment>(moment))->Unsubscribe(*this);
  }
}

void RemoteConfigPopup::ShowIfConditionsMet(GameMoment moment) {
  // One condition is enough, but its moment and its limits must both fit: a start_app condition
  // does not count at game_finish.
  const bool due = std::any_of(conditions.begin(), conditions.end(), [&](const Conditions& c) {
    return ParseGameMoment(c.game_moment) == moment && CheckConditions(c);
  });
  if (due) Schedule().AddToConditionMetSet(*this);
}

bool RemoteConfigPopup::CheckConditions(const Conditions& condition) const {
  return condition.HoldFor(Schedule().sessionCount(), Schedule().sessionTotalSeconds(),
                           Schedule().gamesPlayedCount());
}

void RemoteConfigPopup::InterstitialEnded() {
  // The member is emptied before the call, so a callback that sets a new one does not have it
  // wiped afterwards.
  if (const auto callback = std::exchange(interstitialClosedCallback, nullptr)) callback();
}

}  // namespace recollect
