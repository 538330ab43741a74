// The sounds that can be played by name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio_source.h"

namespace recollect {

struct SoundOptions {
  float volume = 1;
  /// Lowest and highest; where they differ, each play picks a pitch between them.
  Vec2 pitchRange{1, 1};
};

struct SoundEffect {
  std::string name;
  AudioClip clip;
  SoundOptions soundOptions;
};

class SoundEffects : public Component {
 public:
  /// Each name once.
  std::vector<SoundEffect> _soundEffects;

  /// Warns of an unknown name, which gives none, and of an effect without a clip.
  const SoundEffect* Get(std::string_view id) const;
};

}  // namespace recollect
