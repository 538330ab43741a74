// Components through which buttons and animation events play sounds.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/audio_source.h"

namespace recollect {

class AnimatorSound : public Component {
 public:
  void PlaySound(std::string_view soundName);
};

/// Plays a named sound when its node's button is tapped.
class OnClickSound : public Component {
 public:
  explicit OnClickSound(std::string name) : audioName(std::move(name)) {}
  std::string audioName;

 private:
  void OnCreate() override;
};

/// Plays a clip when its node's button is tapped.
class OnClickAudioClip : public Component {
 public:
  explicit OnClickAudioClip(AudioClip sound) : clip(std::move(sound)) {}
  AudioClip clip;

 private:
  void OnCreate() override;
};

}  // namespace recollect
