// Two ways for a scene to hold its own start back for the ads.
#pragma once

#include "engine/node.h"
#include "engine/signal.h"

namespace recollect {

/// Covers the launch while an app-open ad is on its way. By itself it lets the app go on at once;
/// the cover shows only if `WaitAndHide` is started.
class AppOpenAdLoading : public Component {
 public:
  explicit AppOpenAdLoading(Node& cover) : cover_(cover) {}

  float maxTimeInSeconds = 2;
  Signal<> OnStopApp;
  Signal<> OnInitApp;

  void StopApp() const { OnStopApp.Raise(); }
  void InitApp() const { OnInitApp.Raise(); }
  void Show() const { cover_->Show(); }
  void Hide();
  void WaitAndHide(bool isFake, bool appOpenAdLoaded);

  // To be subscribed to the service's signals of the same names.
  void OnAppOpenAdLoaded();
  void OnAppOpenAdClosed() { Hide(); }

 private:
  void OnCreate() override { cover_->Hide(); }
  void OnStart() override;
  Routine WaitForAppOpenAd(bool isFake, bool appOpenAdLoaded);

  Ref<Node> cover_;
  RoutineHandle wait_;
};

/// Raises one of its two signals, once: when the ads and the remote values have both started, or
/// when it has waited too long for that.
class MonetizationSystemAwaiter : public Component {
 public:
  float minWaitSeconds = 0;
  float maxWaitSeconds = 5;
  Signal<> OnAllSystemsInitialized;
  Signal<> OnTimeOut;

  static bool AreAllSystemsInitilized();

 private:
  void OnStart() override { StartRoutine(CheckAllSystemsInitialized()); }
  Routine CheckAllSystemsInitialized();
};

}  // namespace recollect
