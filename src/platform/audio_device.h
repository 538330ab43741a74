// The loudspeaker: any number of voices, each playing one of the bundled sounds.
#pragma once

#include <cstdint>
#include <string_view>

namespace recollect {

/// Never reused, so one that has ended is safe to pass. 0 is no voice.
using VoiceId = std::uint64_t;

struct VoiceSettings {
  float gain = 1;
  float pitch = 1;
  bool loop = false;
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  /// Says that a long sound will be needed, so that the frame that starts it need not load it.
  virtual void Prepare(std::string_view /*sound*/) {}
  virtual VoiceId Play(std::string_view sound, const VoiceSettings& settings,
                       float startSeconds) = 0;
  virtual void Adjust(VoiceId voice, const VoiceSettings& settings) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual bool IsPlaying(VoiceId voice) const = 0;

  /// Holds every voice where it is, or lets them all go on.
  virtual void SetPaused(bool paused) = 0;
};

}  // namespace recollect
