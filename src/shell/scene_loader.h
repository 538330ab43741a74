// Changes scene by way of an empty one, so that the old scene is gone before the new one is built,
// behind a loading screen and after an interstitial where those are asked for.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scenes.h"
#include "engine/signal.h"
#include "foundation/singleton.h"
#include "shell/loading_screen.h"
#include "shell/scene_names.h"

namespace recollect {

/// A request for the loaded scene or an unknown one, or made while another is pending, is logged
/// and changes nothing. A load made directly with the engine cancels the pending one.
class SceneLoader : public Singleton<SceneLoader> {
 public:
  static constexpr const char* LOADING_SCENE_NAME = scene::kLoading;
  static constexpr int kNoScreen = -1;
  static constexpr int kDefaultScreen = 0;

  void LoadScene(const std::string& sceneName);
  void LoadScene(const std::string& sceneName, int screenIndex);
  void LoadSceneAfterInterstitial(const std::string& sceneName);
  void LoadSceneAfterInterstitial(const std::string& sceneName, int screenIndex);

  bool IsLoading() const { return !PendingScene().empty(); }

  /// The previous scene ("" if it was loaded directly) and the next.
  Signal<const std::string&, const std::string&> OnSceneChange;
  Signal<float> OnSceneLoadProgress;
  Signal<> OnSceneLoaded;
  Signal<> OnLoadingScreenOpen;
  Signal<> OnLoadingScreenClose;

  std::vector<Ref<LoadingScreen>> loadingScreens;

 private:
  void OnCreate() override;

  std::string PendingScene() const;
  bool Accepts(const std::string& sceneName) const;
  /// The screen that is to cover the load; nothing when the request is refused.
  LoadingScreen* ChooseScreen(const std::string& sceneName, int screenIndex);
  void StopWaitingForInterstitial();
  void StartLoading();
  Routine Load();
  void GiveWayTo(const std::string& sceneName);
  void SceneLoaded(const std::string& sceneName);

  std::string currentLoadingScene;
  std::string loadedScene;
  std::string directlyLoadingScene_;
  std::shared_ptr<const SceneLoad> asyncLoad;
  int loadingScreenIdx = kNoScreen;
};

}  // namespace recollect
