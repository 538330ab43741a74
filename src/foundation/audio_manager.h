// Plays all music and sound effects, under three switches that are kept in the store.
#pragma once

#include <string_view>
#include <vector>

#include "engine/audio_source.h"
#include "foundation/singleton.h"
#include "foundation/sound_effects.h"

namespace recollect {

class MusicPlayer;

class AudioManager : public Singleton<AudioManager> {
 public:
  Ref<SoundEffects> _soundEffects;
  std::vector<Ref<AudioSource>> _musicJukes;
  Ref<AudioSource> _sfxJuke;
  /// Used in turn, whether or not they are still sounding.
  std::vector<Ref<AudioSource>> _sfxPitchedJukes;
  Ref<AudioSource> _sfxJukeFade;

  void PlaySound(const AudioClip& clip, float volume = 1) { PlaySound(clip, 1, volume); }
  void PlaySound(const AudioClip& clip, float pitch, float volume);
  void PlaySound(const SoundEffect& soundEffect, float volumeScale = 1);
  void PlaySound(std::string_view id, float volumeScale = 1);
  void PlaySound(std::string_view id, float pitch, float volumeScale);
  void PlayPitchedSound(std::string_view id, float pitchScale);
  /// Loops the effect while fading it in, holding it and fading it out; one at a time.
  void PlaySoundFade(std::string_view id, float fadeInTime, float intervalTime, float fadeOutTime,
                     float startTime);

  /// On a source that the caller owns, muted if the sound effects are off.
  void PlayManualSound(const AudioClip& clip, AudioSource& audioSource, bool loop) const;
  void StopManualSound(AudioSource& audioSource) const { audioSource.Stop(); }

  void PlayMusic(const AudioClip& clip, float playVolume, float fadeTime);
  void StopMusic(float fadeTime);

  bool audioEnabled() const { return _audioEnabled; }
  bool sfxEnabled() const { return _sfxEnabled; }
  bool musicEnabled() const { return _musicEnabled; }
  /// The master switch, which sets the other two.
  void SetAudio(bool on);
  void SetSFX(bool on);
  void SetMusic(bool on);
  /// Each returns the new state.
  bool ToggleAudio();
  bool ToggleSFX();
  bool ToggleMusic();

  /// These read the store, and so need no manager.
  static bool IsAudioEnabled();
  static bool IsSfxEnabled();
  static bool IsMusicEnabled();

 private:
  void OnCreate() override;
  void EnableEffectSources() const;

  bool _audioEnabled = true;
  bool _sfxEnabled = true;
  bool _musicEnabled = true;
  Ref<MusicPlayer> music_;
  std::size_t nextPitchedJuke_ = 0;
};

/// Gives a node an audio manager with all of its sources.
AudioManager& AddAudioManager(Node& node, std::vector<SoundEffect> namedSounds = {});

}  // namespace recollect
