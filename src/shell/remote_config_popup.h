// A popup that no button opens: the remote schedule does, under the popup's name.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/popup.h"
#include "shell/popup_schedule.h"

namespace recollect {

class RemoteConfigPopup : public Popup {
 public:
  using GameMoment = recollect::GameMoment;
  using Conditions = PopupConditions;

  /// Of the popups that are due at one moment, the one of the lowest `priority` opens.
  RemoteConfigPopup(std::string popupName, int priority)
      : _popupName(std::move(popupName)), _priority(priority) {}

  const std::string& popupName() const { return _popupName; }
  int priority() const { return _priority; }

  virtual bool CheckConditions(const Conditions& condition) const;

  void ShowInterstitialOnNextClose() { _showInterstitialOnClose = true; }
  /// Called once, when the next interstitial has closed or has failed to show.
  void SetCallbackOnInterstitialClosed(std::function<void()> callback) {
    interstitialClosedCallback = std::move(callback);
  }

 protected:
  /// Registers with the schedule.
  void OnStart() override;
  /// Leaves the schedule for the rest of the run.
  void UnsubscribeToEvents();

 private:
  void GetRemoteConfigInfo();
  void SubscribeToEvents();
  void ShowIfConditionsMet(GameMoment moment);
  void InterstitialEnded();

  std::string _popupName;
  int _priority;
  bool _showInterstitialOnClose = false;
  std::function<void()> interstitialClosedCallback;
  std::vector<Conditions> conditions;
};

}  // namespace recollect
