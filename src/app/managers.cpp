/*
 * Describes the long-lived managers as an ordered list of named templates, each a function that
 * adds components to a node and configures them. Later templates lean on earlier ones:
 * AddStartOrder reads the instances that AddAnalytics and AddAds have made. Delays, colours, scene
 * names and link texts are set here, so the managers themselves stay free of them.
 */
#include "app/managers.h"

#include "ads/ads_manager.h"
#include "ads/collapsible_banner_manager.h"
#include "analytics/event_senders.h"
#include "analytics/firebase_manager.h"
#include "analytics/singular_manager.h"
#include "app/advertising.h"
#include "app/deep_link.h"
#include "daily/daily_manager.h"
#include "engine/engine.h"
#include "engine/runtime.h"
#include "foundation/audio_manager.h"
#include "foundation/device_components.h"
#include "foundation/initialization_order.h"
#include "foundation/instancer.h"
#include "foundation/localization.h"
#include "foundation/network_initialization_checker.h"
#include "foundation/network_manager.h"
#include "foundation/popup_manager.h"
#include "foundation/settings.h"
#include "promotion/menu_pieces.h"
#include "shell/data_saver.h"
#include "shell/dialogs.h"
#include "shell/drag_threshold.h"
#include "shell/game_button_script.h"
#include "shell/game_manager.h"
#include "shell/rate_nativo.h"
#include "shell/remote_config_popups_manager.h"
#include "shell/scene_loader.h"
#include "theme/palette.h"

namespace recollect {
namespace {

constexpr float kNetworkCheckSeconds = 5;
constexpr float kAnalyticsRetrySeconds = 60;
/// How long the ads wait for their remote settings. Shorter than the splash and the intro's pause,
/// so that the intro finds the ads starting and waits for the player's consent.
constexpr float kAdsWaitSeconds = 2;

// Lets a manager that needs no configuration stand in the list without a function of its own.
template <class Manager>
void AddPlain(Node& node) {
  node.Add<Manager>();
}

void AddDeviceSetup(Node& node) {
  node.Add<Multitouch>(false);
  node.Add<NeverSleepPhone>();
  auto& threshold = node.Add<AdaptingEventSystemDragThreshold>();
  threshold.eventSystem = &Engine::Current().input();
  // An unknown density would make a drag of the slightest tremble.
  threshold.runOnAwake = TheHost().display().Dpi() > 0;
}

void AddSceneLoader(Node& node) {
  auto& loader = node.Add<SceneLoader>();
  // The loading screen is built on the loader's node and not in a scene, so it can stay up while
  // one scene replaces another.
  loader.loadingScreens = {AddLoadingScreen(node)};
}

void AddAnalytics(Node& node) {
  auto& wrapper = node.Add<FirebaseManager>();
  // A game that was launched offline still gets its remote values.
  wrapper._retryInitializationOnFail = true;
  // Works together with the flag above: a start that fails is tried again after this delay.
  wrapper._initializationRetryDelay = kAnalyticsRetrySeconds;
  node.Add<EventManager>();
  auto& attribution = node.Add<SingularManager>();
  // Both systems depend on the network, so the checker gets the two instances that were just
  // added; it has to come after them.
  node.Add<NetworkInitializationChecker>().networkSystems = {wrapper, attribution};
  node.Add<OnLowMemoryEventSender>();
  auto& network = node.Add<NetworkManager>();
  network.checkSecondsFrequency = kNetworkCheckSeconds;
  // The sender is added within the call, so the component exists by the time it is subscribed.
  network.OnNetworkDisconnected.Subscribe(node.Add<NetworkDisconnectionEventSender>(),
                                          &NetworkDisconnectionEventSender::OnConnectionLost);
}

void AddStartOrder(Node& node) {
  // Each entry gives a system, what it waits for and the longest wait. FirebaseManager stays
  // pending when its fetch fails, so without the limit an offline launch would hold the ads back
  // for good. The splash takes 1.2 seconds and the intro pauses for 2, which makes 3.2, so a limit
  // of 2 leaves about 1.2 seconds to spare.
  node.Add<InitializableSystemInitializationOrder>()._parallelInitializations = {
      {AdsManager::Instance, {FirebaseManager::Instance}, kAdsWaitSeconds},
      {CollapsibleBannerManager::Instance, {FirebaseManager::Instance}, kAdsWaitSeconds},
  };
}

void AddGameManager(Node& node) {
  auto& manager = node.Add<GameManager>();
  manager.MainColor = palette::kMain;
  manager.SecondaryColor = palette::kMainSoft;
  manager.AccentColor = palette::kAction;
  // Functions and not nodes: the manager can call them for each button or store entry that it
  // needs.
  manager.gameButtonTemplate_ = AddGameButton;
  manager.crossPromoTemplate_ = AddStoreEntry;
  manager.cressPromoButtons_ = {{.gameNameTextCode_ = "promotion_title"}};
}

void AddRating(Node& node) {
  auto& rating = node.Add<RateNativo>();
  // Both texts come from the settings, so another build can point to its own store entry without a
  // change here.
  rating.androidRateUrl = SettingText("links.appDetails");
  rating.applicationId = SettingText("applicationId");
}

void AddScheduledPopups(Node& node) {
  auto& schedule = node.Add<RemoteConfigPopupsManager>();
  schedule.remoteKey = "PopupsConfig";
  // The schedule comes from the remote key above; this resource is the fallback.
  schedule.defaultJsonResourceName = "default_popups.json";
  // The splash is gone before the schedule arrives.
  schedule.appStartTargetScene = scene::kMenu;
  schedule.menuSceneName = scene::kMenu;
  // Both scenes pass by on their own within seconds, so a popup there would be cut off or cover
  // the consent form.
  schedule.ignoredSceneNames = {scene::kSplash, scene::kIntro};
  AddRatePopup(node);
}

}  // namespace

// The splash and the menu both call this, so either can be the first scene. The instancer goes by
// the template's name: on a second call the names exist already and nothing is made again. Each
// name must therefore be unique, and a new manager belongs after those that it uses.
void AddManagers(Node& root) {
  // Each is created in turn, and may use those before it.
  root.AddChild("Managers")
      .Add<UniqueNamedObjectInstancer>(std::vector{
          ManagerTemplate("Device", AddDeviceSetup),
          ManagerTemplate("Localization", AddPlain<Localization>),
          ManagerTemplate("AudioManager", [](Node& node) { AddAudioManager(node); }),
          ManagerTemplate("PopupManager", AddPlain<PopupManager>),
          ManagerTemplate("SceneLoader", AddSceneLoader),
          ManagerTemplate("DataSaver", AddPlain<DataSaver>),
          ManagerTemplate("Analytics", AddAnalytics),
          ManagerTemplate("Ads", AddAds),
          ManagerTemplate("StartOrder", AddStartOrder),
          ManagerTemplate("GameManager", AddGameManager),
          ManagerTemplate("DailyManager", AddPlain<DailyManager>),
          ManagerTemplate("Rating", AddRating),
          ManagerTemplate("ScheduledPopups", AddScheduledPopups),
          ManagerTemplate("DeepLinks", AddPlain<ProcessDeepLinkManager>),
      });
}

}  // namespace recollect
