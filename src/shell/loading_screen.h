// One style of screen that covers a change of scene. It is a child of the scene loader, which opens
// and closes it; how it appears and disappears is up to the listeners of `OnOpen` and `OnClose`.
#pragma once

#include <string>

#include "engine/signal.h"
#include "engine/text.h"

namespace recollect {

class SceneLoader;

class LoadingScreen : public Component {
 public:
  static constexpr float PROGRESS_TEXT_MUL = 100;

  Signal<> OnOpen;
  Signal<> OnClose;

  Ref<Graphic> progressImage;
  Ref<Text> progressText;
  /// "{0}" stands for the progress in per cent, "{0:0}" for the same as a whole number.
  std::string progressTextFormat;
  /// When set, the text code of the format.
  std::string progressTextFormatKey;
  /// The game time between opening and loading, in which the screen can fade in.
  float startLoadingDelay = 0;

 private:
  friend class SceneLoader;
  using LoaderFn = void (SceneLoader::*)(const std::string&);

  void OnEnable() override;
  void OnDisable() override;

  void LoadScene(const std::string& sceneName);
  void LoadSceneAfterInterstitial(const std::string& sceneName);
  void Open(const std::string& sceneName, LoaderFn loaderFn);
  /// The scene whose load starts when the delay is over, or "".
  const std::string& awaitedScene() const { return _sceneName; }
  /// Stays open, but starts no load.
  void Cancel();
  void Close() const { OnClose.Raise(); }
  void ShowProgress(float progress);

  std::string _sceneName;
  Tween delay_;
};

/// Adds the app's own loading screen, which takes all touches while it is open.
LoadingScreen& AddLoadingScreen(Node& loader);

}  // namespace recollect
