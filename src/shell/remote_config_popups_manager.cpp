/*
 * Loads the popup schedule, keeps the counters its conditions use, and opens at most one popup per
 * moment. Each moment goes through Reach: the signal lets due popups add themselves to a set
 * ordered by priority, then the first is opened and the set dropped. Counters change before Reach,
 * so conditions see the new values. The schedule must be read before scene changes and closed ads
 * count as moments, because ReadDocument makes those subscriptions. Play time is a stored total
 * plus the stretch running since focus was gained.
 */
#include "shell/remote_config_popups_manager.h"

#include <algorithm>
#include <utility>

#include "ads/ads_manager.h"
#include "analytics/firebase_manager.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/scenes.h"
#include "platform/assets.h"
#include "platform/clock.h"
#include "platform/host.h"
#include "shell/remote_config_popup.h"

namespace recollect {
namespace {

double Now() { return TheHost().clock().RealSeconds(); }

}  // namespace

void RemoteConfigPopupsManager::OnCreate() {
  Singleton::OnCreate();
  // The session count is not loaded here: it stays 0 until CountSession reads it.
  _gamesPlayedCount = Prefs().GetInt(PP_gamesPlayedCount);
  _sessionTotalTime = Prefs().GetFloat(PP_sessionTotalSeconds);
  _sessionLastStartTime = Now();
}

void RemoteConfigPopupsManager::OnStart() {
  // Needs at least one scene in the list, since front() of an empty one is undefined.
  if (appStartTargetScene.empty()) appStartTargetScene = TheScenes().Names().front();
  FirebaseManager& remote = *FirebaseManager::Instance;
  if (remote.IsInitialized()) return ReadDocument();
  remote.OnInitializationPass.Subscribe(*this, &RemoteConfigPopupsManager::ReadDocument);
}

// An empty remote value selects the bundled document. If that is absent too, the empty text is
// left for ReadDocument to deal with.
std::string RemoteConfigPopupsManager::DocumentText() const {
  std::string json = FirebaseManager::Instance->GetValue(remoteKey);
  if (!json.empty()) return json;
  LogInfo("[RemoteConfigPopUpsManager] {} couldn't be loaded. Loading DEFAULT json.", remoteKey);
  const auto fallback = TheHost().assets().ReadText(defaultJsonResourceName);
  if (!fallback) {
    LogError("[RemoteConfigPopUpsManager] ERROR: {} not found.", defaultJsonResourceName);
  }
  return fallback.value_or("");
}

void RemoteConfigPopupsManager::ReadDocument() {
  // Keeps a second notification from subscribing again and counting the session twice.
  if (isPopUpInfoReady()) return;
  popupConditionsContainer = PopUpContainer::Parse(DocumentText());
  if (!popupConditionsContainer) {
    LogError("[RemoteConfigPopUpsManager] ERROR: JSON can't be read.");
    // An empty schedule still counts as ready, so popups that start later ask for their conditions
    // directly instead of waiting for a signal that has already been raised.
    popupConditionsContainer.emplace();
  }
  // Must come before CountSession: waiting popups subscribe to their moments during this call and
  // would otherwise miss start_app. Moving the signal out also drops its subscribers, as it is
  // raised just once.
  std::exchange(OnPopupInfoReady, {}).Raise();

  activeScene_ = TheScenes().activeName();
  // The target scene may already be active by now, in which case no scene change would report it.
  if (activeScene_ == appStartTargetScene) CountSession();
  TheScenes().OnLoaded.Subscribe(*this, &RemoteConfigPopupsManager::ActiveSceneChanged);
  AdsManager::Instance->OnInterstitialClosed.Subscribe(*this,
                                                       [this] { Reach(GameMoment::after_ad); });
}

void RemoteConfigPopupsManager::ActiveSceneChanged(const std::string& current) {
  // The old name is kept because whether this is a return to the menu depends on the scene being
  // left.
  const std::string previous = std::exchange(activeScene_, current);
  // One session per run, however often the target scene is loaded again.
  if (!_hasAddSessionCount && current == appStartTargetScene) CountSession();
  const bool ignored = std::count(ignoredSceneNames.begin(), ignoredSceneNames.end(), previous) > 0;
  if (!ignored && current == menuSceneName) Reach(GameMoment::back_to_menu);
}

void RemoteConfigPopupsManager::CountSession() {
  // Stored only by Save, so a run that ends without losing focus or quitting normally does not
  // count.
  _sessionCount = Prefs().GetInt(PP_sessionCount) + 1;
  _hasAddSessionCount = true;
  Reach(GameMoment::start_app);
}

void RemoteConfigPopupsManager::GameFinished(int addCount) {
  _gamesPlayedCount += addCount;
  Reach(GameMoment::game_finish);
}

void RemoteConfigPopupsManager::BeforeInterstitial(const std::function<void()>& callbackOnClose) {
  if (!AdsManager::Instance->WillInterstitialBeShown()) {
    // An empty std::function throws when called, hence the test.
    if (callbackOnClose) callbackOnClose();
  } else if (RemoteConfigPopup* popup = Reach(GameMoment::before_ad)) {
    popup->SetCallbackOnInterstitialClosed(callbackOnClose);
    popup->ShowInterstitialOnNextClose();
  }
}

RemoteConfigPopup* RemoteConfigPopupsManager::Reach(GameMoment moment) {
  SignalOf(moment)->Raise(moment);
  // Relies on Raise having run the handlers by the time it returns, since they fill the set that
  // is read here.
  return ShowFirstPopupConditionMet();
}

Signal<GameMoment>* RemoteConfigPopupsManager::SignalOf(GameMoment moment) {
  switch (moment) {
    case GameMoment::start_app: return &OnAppStart;
    case GameMoment::game_finish: return &OnGameFinish;
    case GameMoment::back_to_menu: return &OnBackToMenu;
    case GameMoment::after_ad: return &OnAfterInterstitial;
    case GameMoment::before_ad: return &OnBeforeInterstitial;
    case GameMoment::none:
    case GameMoment::Count: break;
  }
  return nullptr;
}

std::optional<std::vector<PopupConditions>> RemoteConfigPopupsManager::ValidatePopup(
    RemoteConfigPopup& popup) {
  const std::string& name = popup.popupName();
  // The name is taken even when the schedule has no entry for it. A second popup of the same name
  // gets no conditions, and the first stays registered.
  if (!popupDic.emplace(name, popup).second) {
    LogWarning("[RemoteConfigPopUpsManager] Trying to add duplicate popups. Name: {}", name);
    return std::nullopt;
  }
  if (!popupConditionsContainer) return std::nullopt;
  for (const PopUpContainer::PopUp& entry : popupConditionsContainer->popups) {
    if (entry.name == name) return entry.anyConditions;
  }
  LogInfo("[RemoteConfigPopUpsManager] PopUp with name {} not found in JSON", name);
  return std::nullopt;
}

bool RemoteConfigPopupsManager::IsAdded(const RemoteConfigPopup& popup) const {
  const auto entry = popupDic.find(popup.popupName());
  // Compares the object as well as the name, so a rejected duplicate does not pass as added.
  return entry != popupDic.end() && entry->second == &popup;
}

void RemoteConfigPopupsManager::AddToConditionMetSet(RemoteConfigPopup& popup) {
  popupsConditionMet.emplace(popup.priority(), popup);
}

RemoteConfigPopup* RemoteConfigPopupsManager::ShowFirstPopupConditionMet() {
  // The set is emptied before anything opens, so a popup that lost at this moment is not carried
  // over to the next; it has to be due again. With priorities 1 and 5 waiting, 1 opens and 5 is
  // forgotten.
  const auto met = std::exchange(popupsConditionMet, {});
  RemoteConfigPopup* first = met.empty() ? nullptr : met.begin()->second.Get();
  if (first) first->Open();
  return first;
}

double RemoteConfigPopupsManager::sessionTotalSeconds() const {
  return _sessionTotalTime + (_sessionLastStartTime ? Now() - *_sessionLastStartTime : 0);
}

float RemoteConfigPopupsManager::sessionTotalMinutes() const {
  return static_cast<float>(sessionTotalSeconds() / 60);
}

void RemoteConfigPopupsManager::OnFocus(bool focused) {
  if (!focused) return Save();
  // A repeated gain of focus keeps the first start time, so the seconds already running are not
  // lost.
  if (!_sessionLastStartTime) _sessionLastStartTime = Now();
}

void RemoteConfigPopupsManager::Save() {
  _sessionTotalTime = sessionTotalSeconds();
  // Closes the stretch just added to the total. When quitting follows a loss of focus, the second
  // Save then adds nothing.
  _sessionLastStartTime.reset();
  Prefs().SetFloat(PP_sessionTotalSeconds, static_cast<float>(_sessionTotalTime));
  // Before the session is counted _sessionCount is still 0, and writing it would erase the stored
  // number.
  if (_hasAddSessionCount) Prefs().SetInt(PP_sessionCount, _sessionCount);
  Prefs().SetInt(PP_gamesPlayedCount, _gamesPlayedCount);
  Prefs().Save();
}

}  // namespace recollect
