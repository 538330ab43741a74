/*
 * Turns the button's two settings into one of four loader calls; a negative screen index uses the
 * calls that name no loading screen.
 */
#include "shell/button_load_scene.h"

namespace recollect {

void ButtonLoadScene::Load() const {
  SceneLoader& loader = *SceneLoader::Instance;
  if (selectLoadingScreen < 0) {
    showInterstitial ? loader.LoadSceneAfterInterstitial(sceneName) : loader.LoadScene(sceneName);
  } else if (showInterstitial) {
    loader.LoadSceneAfterInterstitial(sceneName, selectLoadingScreen);
  } else {
    loader.LoadScene(sceneName, selectLoadingScreen);
  }
}

}  // namespace recollect
