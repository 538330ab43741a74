// Plays the bundled sounds through OpenAL. Without a sound device it warns once and stays silent.
#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/common/aside.h"
#include "host/common/sound_file.h"
#include "host/painting/bundled_assets.h"
#include "platform/audio_device.h"

namespace recollect {

class Speaker : public AudioDevice {
 public:
  enum class Output : std::uint8_t {
    Device,
    Loopback,  ///< Nothing is heard, and time passes only in `Listen`.
  };
  static constexpr int kLoopbackRate = 44100;

  /// The device opens with the first sound, or when `Open` says.
  explicit Speaker(const BundledAssets& assets, Output output = Output::Device);
  ~Speaker() override;

  /// Opening a device takes a while: a host may do it at a moment of its choosing.
  void Open();

  void Prepare(std::string_view sound) override;
  VoiceId Play(std::string_view sound, const VoiceSettings& settings, float startSeconds) override;
  void Adjust(VoiceId voice, const VoiceSettings& settings) override;
  void Stop(VoiceId voice) override;
  bool IsPlaying(VoiceId voice) const override;
  void SetPaused(bool paused) override;

  /// Pauses the device while it would mix only silence, until the next sound that can be heard:
  /// music that loops counts, muted music does not. Says in how many seconds a sound that is still
  /// to end will have ended, and infinity when there is none.
  double Rest();

  /// The next stretch of the loopback output, in mono.
  std::vector<float> Listen(float seconds);

 private:
  class Connection;

  /// 0 for a sound that cannot be played.
  unsigned BufferOf(std::string_view sound);
  std::optional<Sound> Decode(const std::string& sound);
  void ReleaseEndedVoices();
  /// Lets a resting device go on, as though muted loops had played on meanwhile.
  void Wake();
  void PauseDevice(bool paused);

  const BundledAssets& assets_;
  Output output_;
  bool opened_ = false;
  std::unique_ptr<Connection> connection_;  ///< Null without a device, or before it is open.
  std::map<std::string, unsigned, std::less<>> buffers_;
  std::map<std::string, Aside<std::optional<Sound>>, std::less<>> prepared_;
  std::map<VoiceId, unsigned> sources_;
  VoiceId lastVoice_ = 0;
  bool paused_ = false;
  std::optional<std::chrono::steady_clock::time_point> restingSince_;
};

}  // namespace recollect
