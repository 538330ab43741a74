// Small components for scenes: the targets of a clip's events, and nodes that turn by themselves.
#pragma once

#include <string>

#include "engine/audio_source.h"

namespace recollect {

class AnimationFunctions : public Component {
 public:
  /// Hides the node.
  void Desactivar();
  /// On the node's own audio source, whatever the sound switches say.
  void PlaySoundAlways();
  void PlaySoundFromAudioManager();
  void StopSound();
  void GoToScene();

  AudioClip sound;
  std::string sceneToGo = "Game";
};

class PlayClipAnimationFn : public Component {
 public:
  void PlaySound();

  AudioClip clip;
};

class RotacionConstante : public Component {
 public:
  explicit RotacionConstante(float degreesPerSecond = 1) : velRot(degreesPerSecond) {}

  float velRot;

 private:
  void OnUpdate() override;
};

/// A spinner.
class LoadingRotate : public RotacionConstante {
 public:
  static constexpr float kDegreesPerSecond = 500;

  LoadingRotate() : RotacionConstante(kDegreesPerSecond) {}
};

}  // namespace recollect
