// Opens the popups that remote values schedule. It counts sessions, play time and games across
// launches, raises the game's moments, and at each opens the most urgent popup that is due.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/signal.h"
#include "foundation/singleton.h"
#include "shell/popup_schedule.h"

namespace recollect {

class RemoteConfigPopup;

class RemoteConfigPopupsManager : public Singleton<RemoteConfigPopupsManager> {
 public:
  static constexpr std::string_view PP_sessionCount = "Kp4tVw7sLe2RmXq9";
  static constexpr std::string_view PP_sessionTotalSeconds = "Hb3cRz8Gm1Tw6Pa0";
  static constexpr std::string_view PP_gamesPlayedCount = "Nq5eWs2Hx8Lr4Mu1";

  void GameFinished(int addCount);
  /// For a caller about to show an interstitial. A popup that opens now shows the ad when it is
  /// closed, and the callback follows the ad; when no ad is due the callback is made at once.
  void BeforeInterstitial(const std::function<void()>& callbackOnClose);

  /// Registers the popup under its name and returns its conditions, if it is to have any.
  std::optional<std::vector<PopupConditions>> ValidatePopup(RemoteConfigPopup& popup);
  bool IsAdded(const RemoteConfigPopup& popup) const;
  /// Changes nothing: a name stays registered for the whole run.
  void Remove(const RemoteConfigPopup& /*popup*/) const {}
  /// Of two popups of equal priority the first stays.
  void AddToConditionMetSet(RemoteConfigPopup& popup);
  /// Opens the one of the lowest priority value, and forgets the others.
  RemoteConfigPopup* ShowFirstPopupConditionMet();

  bool isPopUpInfoReady() const { return popupConditionsContainer.has_value(); }
  int sessionCount() const { return _sessionCount; }
  double sessionTotalSeconds() const;
  float sessionTotalMinutes() const;
  int gamesPlayedCount() const { return _gamesPlayedCount; }

  /// One of the five notifications below; nothing for `none` and `Count`.
  Signal<GameMoment>* SignalOf(GameMoment moment);

  Signal<> OnPopupInfoReady;
  Signal<GameMoment> OnAppStart;
  Signal<GameMoment> OnGameFinish;
  Signal<GameMoment> OnBackToMenu;
  Signal<GameMoment> OnAfterInterstitial;
  Signal<GameMoment> OnBeforeInterstitial;

  std::string remoteKey;
  std::string defaultJsonResourceName;
  /// The scene whose activation counts a session; the first scene when empty.
  std::string appStartTargetScene;
  std::string menuSceneName;
  /// Coming to the menu from one of these is not a return.
  std::vector<std::string> ignoredSceneNames;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFocus(bool focused) override;
  void OnQuit() override { Save(); }

  std::string DocumentText() const;
  void ReadDocument();
  void ActiveSceneChanged(const std::string& current);
  void CountSession();
  RemoteConfigPopup* Reach(GameMoment moment);
  void Save();

  std::optional<PopUpContainer> popupConditionsContainer;
  std::map<std::string, Ref<RemoteConfigPopup>> popupDic;
  std::map<int, Ref<RemoteConfigPopup>> popupsConditionMet;  ///< By priority.
  std::string activeScene_;

  int _sessionCount = 0;
  bool _hasAddSessionCount = false;
  int _gamesPlayedCount = 0;
  double _sessionTotalTime = 0;  ///< Seconds, without the stretch that is running.
  /// The real time at which the running stretch of play began; none while the app has no focus.
  std::optional<double> _sessionLastStartTime;
};

}  // namespace recollect
