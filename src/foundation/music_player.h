// Plays one piece of music at a time, cross-fading between a few sources that it uses in turn.
#pragma once

#include <deque>
#include <optional>

#include "engine/audio_source.h"

namespace recollect {

class MusicPlayer : public Component {
 public:
  void AddSource(AudioSource& source) { free_.push_back({source, {}}); }

  /// With a fade, the old music is gone after `fadeTime`; the new one starts halfway through that
  /// and takes as long to reach its volume.
  void Play(const AudioClip& clip, float volume, float fadeTime);
  void Stop(float fadeTime);

  /// Music that starts while the switch is off stays silent, even once it is on again.
  void SetSwitch(bool on);

 private:
  /// A source has one fade at most, so that an old fade never acts on its next use.
  struct Juke {
    Ref<AudioSource> source;
    Tween fade;
  };

  void FadeOut(Juke& juke, float fadeTime);
  void ReleaseActive();

  std::deque<Juke> free_;  ///< The next to use comes first.
  std::optional<Juke> active_;
  bool on_ = true;
};

}  // namespace recollect
