// Makes a button load a scene.
#pragma once

#include <string>

#include "engine/button.h"
#include "shell/scene_loader.h"

namespace recollect {

class ButtonLoadScene : public Component {
 public:
  Ref<Button> button;
  bool showInterstitial = false;
  int selectLoadingScreen = SceneLoader::kNoScreen;
  std::string sceneName;

 private:
  // The fields are read at each tap, so they can change later, but `button` must be set before the
  // start.
  void OnStart() override {
    button->OnTap(*this, [this] { Load(); });
  }
  void Load() const;
};

}  // namespace recollect
