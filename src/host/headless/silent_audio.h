// Plays nothing, but keeps a record of what was asked, and lets each voice last as long as it
// would.
#pragma once

#include <string>
#include <vector>

#include "host/painting/bundled_assets.h"
#include "platform/audio_device.h"
#include "platform/clock.h"

namespace recollect {

class SilentAudio : public AudioDevice {
 public:
  struct Voice {
    std::string sound;
    VoiceSettings settings;  ///< As last adjusted.
    double startedAt = 0;    ///< In the clock's real seconds.
    float startSeconds = 0;  ///< Where in the sound it began.
  };

  SilentAudio(const BundledAssets& assets, const Clock& clock) : assets_(assets), clock_(clock) {}

  VoiceId Play(std::string_view sound, const VoiceSettings& settings, float startSeconds) override;
  void Adjust(VoiceId voice, const VoiceSettings& settings) override;
  void Stop(VoiceId voice) override;
  bool IsPlaying(VoiceId voice) const override;
  void SetPaused(bool paused) override;

  /// Every voice so far, in order; the first has the id 1.
  const std::vector<Voice>& played() const { return played_; }
  int TimesPlayed(std::string_view sound) const;
  /// The voices that have neither ended nor been stopped.
  std::vector<Voice> Playing() const;
  bool paused() const { return paused_; }

 private:
  struct Progress {
    double length = 0;
    double position = 0;  ///< In the sound's own seconds, as of `since`.
    double since = 0;
    bool stopped = false;
  };

  /// Real seconds, less those spent paused.
  double Now() const { return (paused_ ? pausedAt_ : clock_.RealSeconds()) - timePaused_; }
  double Position(VoiceId voice) const;

  const BundledAssets& assets_;
  const Clock& clock_;
  std::vector<Voice> played_;
  std::vector<Progress> progress_;
  bool paused_ = false;
  double pausedAt_ = 0;
  double timePaused_ = 0;
};

}  // namespace recollect
