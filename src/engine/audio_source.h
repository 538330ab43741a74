// Plays sounds: one clip of its own, which can loop, and any number of overlapping one-shots. A
// source that is disabled or on an inactive node is silent, and starts nothing.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "platform/audio_device.h"

namespace recollect {

/// A sound, named by its file below assets/sounds/ without the ending: `AudioClip("ui/click")`.
class AudioClip {
 public:
  AudioClip() = default;
  explicit AudioClip(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  explicit operator bool() const { return !name_.empty(); }
  bool Exists() const;
  /// Has the host load it in the background; worth it for music.
  void Prepare() const;

  bool operator==(const AudioClip&) const = default;

 private:
  std::string name_;
};

class AudioSource : public Component {
 public:
  const AudioClip& clip() const { return clip_; }
  void SetClip(AudioClip clip) { clip_ = std::move(clip); }

  // These act at once on all that the source is playing.
  float volume() const { return volume_; }
  void SetVolume(float volume);
  float pitch() const { return pitch_; }
  void SetPitch(float pitch);
  bool loop() const { return loop_; }
  void SetLoop(bool loop);
  bool mute() const { return mute_; }
  void SetMute(bool mute);

  /// Starts the source's clip anew. No clip plays nothing; one that does not exist is an error.
  void Play(float startSeconds = 0);
  void PlayOneShot(const AudioClip& clip, float volumeScale = 1);
  /// Also ends the one-shots.
  void Stop();
  bool IsPlaying() const;

 private:
  struct Voice {
    VoiceId id = 0;
    float volumeScale = 1;
    bool oneShot = false;
  };

  void OnDisable() override { Stop(); }
  void OnDestroy() override { Stop(); }
  void StartVoice(const AudioClip& clip, Voice voice, float startSeconds);
  VoiceSettings SettingsOf(const Voice& voice) const;
  void AdjustVoices() const;

  AudioClip clip_;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  bool mute_ = false;
  std::vector<Voice> voices_;
};

}  // namespace recollect
