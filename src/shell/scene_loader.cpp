/*
 * Takes one scene change at a time from request to finish. Accepts refuses a request while another
 * is pending; an accepted one may wait for an interstitial or be handed to a loading screen, and
 * otherwise goes to StartLoading. Load then brings in the empty scene and after it the target, and
 * SceneLoaded closes the books. A direct load breaks in through GiveWayTo, which drops the pending
 * work and leaves only the direct scene's name to wait for.
 */
#include "shell/scene_loader.h"

#include <utility>

#include "ads/ads_manager.h"
#include "engine/log.h"
#include "engine/runtime.h"

namespace recollect {

void SceneLoader::OnCreate() {
  Singleton::OnCreate();
  loadedScene = TheScenes().activeName();
  TheScenes().OnDirectLoad.Subscribe(*this, &SceneLoader::GiveWayTo);
  TheScenes().OnLoaded.Subscribe(*this, &SceneLoader::SceneLoaded);
  // Screens must be in the list by now; one added later would not reset loadingScreenIdx when it
  // closes.
  for (const auto& screen : loadingScreens) {
    screen->OnOpen.Subscribe(*this, [this] { OnLoadingScreenOpen.Raise(); });
    screen->OnClose.Subscribe(*this, [this] {
      loadingScreenIdx = kNoScreen;
      OnLoadingScreenClose.Raise();
    });
  }
}

void SceneLoader::LoadScene(const std::string& sceneName) {
  if (!Accepts(sceneName)) return;
  currentLoadingScene = sceneName;
  StartLoading();
}

void SceneLoader::LoadScene(const std::string& sceneName, int screenIndex) {
  if (auto* screen = ChooseScreen(sceneName, screenIndex)) screen->LoadScene(sceneName);
}

void SceneLoader::LoadSceneAfterInterstitial(const std::string& sceneName) {
  if (!Accepts(sceneName)) return;
  // Set before the ad, so the request already counts as pending and others are refused while the
  // ad is up.
  currentLoadingScene = sceneName;
  const auto& ads = AdsManager::Instance;
  if (!ads || !ads->WillInterstitialBeShown()) return StartLoading();

  const auto goOn = [this] {
    StopWaitingForInterstitial();
    StartLoading();
  };
  // Both outcomes are subscribed before the ad is requested, so an immediate failure is not
  // missed. Whichever comes first removes both, and loading starts once.
  ads->OnInterstitialClosed.Subscribe(*this, goOn);
  ads->OnInterstitialFailedToShow.Subscribe(*this, goOn);
  ads->ShowInterstitialAd();
}

void SceneLoader::LoadSceneAfterInterstitial(const std::string& sceneName, int screenIndex) {
  if (auto* screen = ChooseScreen(sceneName, screenIndex)) {
    screen->LoadSceneAfterInterstitial(sceneName);
  }
}

// A direct load comes first, then the loader's own target, then the scene that the chosen screen
// is waiting to load. Empty means that nothing is pending.
std::string SceneLoader::PendingScene() const {
  if (!directlyLoadingScene_.empty()) return directlyLoadingScene_;
  if (!currentLoadingScene.empty() || loadingScreenIdx == kNoScreen) return currentLoadingScene;
  return loadingScreens[loadingScreenIdx]->awaitedScene();
}

// With A loaded and B pending, requests for A, B and C are all refused, each with its own message.
// The empty scene is refused as a target because SceneLoaded ignores it, so such a load would
// never finish.
bool SceneLoader::Accepts(const std::string& sceneName) const {
  const std::string pending = PendingScene();
  if (!TheScenes().Has(sceneName) || sceneName == LOADING_SCENE_NAME) {
    LogError("[SceneLoader] There is no scene to load named \"{}\"", sceneName);
  } else if (sceneName == loadedScene) {
    LogWarning("Loading scene that is currently loaded: {}", sceneName);
  } else if (sceneName == pending) {
    LogWarning("Loading scene that is currently being loaded: {}", sceneName);
  } else if (!pending.empty()) {
    LogWarning("[SceneLoader] Not loading {} while {} is being loaded", sceneName, pending);
  } else {
    return true;
  }
  return false;
}

LoadingScreen* SceneLoader::ChooseScreen(const std::string& sceneName, int screenIndex) {
  if (screenIndex < 0 || screenIndex >= std::ssize(loadingScreens)) {
    LogError("[SceneLoader] There is no loading screen {}", screenIndex);
    return nullptr;
  }
  if (!Accepts(sceneName)) return nullptr;
  // Set only after the request is accepted, so a refused one cannot replace the screen covering
  // the current load.
  loadingScreenIdx = screenIndex;
  return loadingScreens[screenIndex].Get();
}

void SceneLoader::StopWaitingForInterstitial() {
  if (!AdsManager::Instance) return;
  AdsManager::Instance->OnInterstitialClosed.Unsubscribe(*this);
  AdsManager::Instance->OnInterstitialFailedToShow.Unsubscribe(*this);
}

void SceneLoader::StartLoading() {
  // Raised while the old scene is still loaded, so listeners can act before it goes.
  OnSceneChange.Raise(loadedScene, currentLoadingScene);
  LogInfo("Start loading {}", currentLoadingScene);
  StartRoutine(Load());
}

Routine SceneLoader::Load() {
  asyncLoad = TheScenes().LoadAsync(LOADING_SCENE_NAME);
  while (!asyncLoad->isDone) co_await NextFrame();

  // Reads the target only after the empty scene is in, so currentLoadingScene must stay unchanged
  // until then. Progress is reported for this second load alone.
  asyncLoad = TheScenes().LoadAsync(currentLoadingScene);
  while (!asyncLoad->isDone) {
    OnSceneLoadProgress.Raise(asyncLoad->progress);
    co_await NextFrame();
  }
}

// The open screen closes when the other scene has loaded, so that the empty one is never seen.
void SceneLoader::GiveWayTo(const std::string& sceneName) {
  // Stops Load between its two steps; otherwise it could go on to load the abandoned target over
  // the direct one.
  StopAllRoutines();
  StopWaitingForInterstitial();
  if (loadingScreenIdx != kNoScreen) loadingScreens[loadingScreenIdx]->Cancel();
  currentLoadingScene.clear();
  directlyLoadingScene_ = sceneName;
}

void SceneLoader::SceneLoaded(const std::string& sceneName) {
  // The empty scene is only a halfway point; finishing here would stop Load before it reaches the
  // target.
  if (sceneName == LOADING_SCENE_NAME) return;
  LogInfo("End loading {}", currentLoadingScene);
  StopAllRoutines();
  // Ends the pending state and records the result in one step. After a direct load the target was
  // already cleared, so loadedScene becomes "".
  loadedScene = std::exchange(currentLoadingScene, "");
  // A scene may ask for a direct load while it is being created; that one is still to come.
  if (directlyLoadingScene_ == sceneName) directlyLoadingScene_.clear();
  if (loadingScreenIdx != kNoScreen) loadingScreens[loadingScreenIdx]->Close();
  OnSceneLoaded.Raise();
}

}  // namespace recollect
