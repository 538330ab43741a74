// The two scenes before the menu: the splash with the logo, and the intro that waits for consent.
#pragma once

#include <string>

#include "engine/audio_source.h"
#include "shell/scene_names.h"

namespace recollect {

class SplashAnimFunctions : public Component {
 public:
  void GoToScene();

  Ref<AudioSource> audioSource;
  int sceneIndexToGo = 1;

 private:
  void OnCreate() override;
};

class Intro : public Component {
 public:
  std::string sceneToGo = scene::kMenu;
  /// In real time: the longest wait for the player's consent, and the pause before it.
  float timeOutSeconds = 10;
  float timeDelaySeconds = 2;

 private:
  void OnStart() override { StartRoutine(Run()); }
  Routine Run();
};

void BuildSplashScene(Node& root);
void BuildIntroScene(Node& root);

}  // namespace recollect
