/*
 * Sends sound effects to a group of sources and music to a MusicPlayer, under switches that are
 * held in fields and mirrored in the preferences. AddAudioManager makes the sources, and OnCreate
 * needs them in place, since it applies the stored switches to them and hands the music sources
 * on. Effects of constant pitch share one source, those with a pitch of their own take the next
 * from a ring, and fades have a source to themselves. The overloads that take an id look the
 * effect up and pass it on.
 */
#include "foundation/audio_manager.h"

#include "engine/node.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "foundation/music_player.h"

namespace recollect {
namespace {

constexpr std::string_view PP_Audio = "Audio";
constexpr std::string_view PP_Sfx = "Sfx";
constexpr std::string_view PP_Music = "Music";

constexpr int kMusicSources = 3;
/// Taking a source changes the pitch of what it still plays, so the ring outlasts a busy moment.
constexpr int kPitchedSources = 16;

// A switch that was never stored counts as on.
bool IsOn(std::string_view key) { return Prefs().GetInt(key, 1) == 1; }
void Store(std::string_view key, bool on) { Prefs().SetInt(key, on ? 1 : 0); }

float RandomPitch(const SoundEffect& effect) {
  return Rng().Between(effect.soundOptions.pitchRange.x, effect.soundOptions.pitchRange.y);
}

}  // namespace

AudioManager& AddAudioManager(Node& node, std::vector<SoundEffect> namedSounds) {
  auto& manager = node.Add<AudioManager>();
  manager._soundEffects = node.Add<SoundEffects>();
  manager._soundEffects->_soundEffects = std::move(namedSounds);
  for (int i = 0; i < kMusicSources; ++i) {
    manager._musicJukes.emplace_back(node.Add<AudioSource>())->SetLoop(true);
  }
  for (int i = 0; i < kPitchedSources; ++i)
    manager._sfxPitchedJukes.emplace_back(node.Add<AudioSource>());
  manager._sfxJuke = node.Add<AudioSource>();
  manager._sfxJukeFade = node.Add<AudioSource>();
  return manager;
}

// The fields are filled from the store first, because EnableEffectSources and the music player's
// switch are set from them.
void AudioManager::OnCreate() {
  Singleton::OnCreate();
  _audioEnabled = IsAudioEnabled();
  _sfxEnabled = IsSfxEnabled();
  _musicEnabled = IsMusicEnabled();
  EnableEffectSources();
  music_ = node().Add<MusicPlayer>();
  for (const auto& source : _musicJukes) music_->AddSource(*source);
  music_->SetSwitch(_musicEnabled);
}

// The counter runs on and the remainder picks the source: with 16 of them, calls 0 to 15 take each
// once and call 16 takes the first again.
void AudioManager::PlaySound(const AudioClip& clip, float pitch, float volume) {
  if (_sfxPitchedJukes.empty()) return;
  AudioSource& source = *_sfxPitchedJukes[nextPitchedJuke_++ % _sfxPitchedJukes.size()];
  source.SetPitch(pitch);
  source.PlayOneShot(clip, volume);
}

void AudioManager::PlaySound(const SoundEffect& soundEffect, float volumeScale) {
  const auto& [volume, pitchRange] = soundEffect.soundOptions;
  // Equal bounds leave nothing to choose, so the sound can overlap others on the shared source,
  // whose pitch is not changed here.
  if (pitchRange.x == pitchRange.y) {
    _sfxJuke->PlayOneShot(soundEffect.clip, volume * volumeScale);
  } else {
    PlaySound(soundEffect.clip, RandomPitch(soundEffect), volume * volumeScale);
  }
}

// An id without an effect plays nothing.
void AudioManager::PlaySound(std::string_view id, float volumeScale) {
  if (const SoundEffect* effect = _soundEffects->Get(id)) PlaySound(*effect, volumeScale);
}

void AudioManager::PlaySound(std::string_view id, float pitch, float volumeScale) {
  if (const SoundEffect* effect = _soundEffects->Get(id)) {
    PlaySound(effect->clip, pitch, effect->soundOptions.volume * volumeScale);
  }
}

// The scale multiplies the random pitch: a range of 0.9 to 1.1 with a scale of 2 gives 1.8 to 2.2.
void AudioManager::PlayPitchedSound(std::string_view id, float pitchScale) {
  if (const SoundEffect* effect = _soundEffects->Get(id)) {
    PlaySound(effect->clip, RandomPitch(*effect) * pitchScale, effect->soundOptions.volume);
  }
}

void AudioManager::PlaySoundFade(std::string_view id, float fadeInTime, float intervalTime,
                                 float fadeOutTime, float startTime) {
  // The shared source's enabled state stands for the effects switch here. A request made while a
  // fade still sounds is dropped, not queued.
  if (!_sfxJuke->enabled() || _sfxJukeFade->IsPlaying()) return;
  const SoundEffect* effect = _soundEffects->Get(id);
  if (!effect || !effect->clip) return;
  _sfxJukeFade->SetPitch(RandomPitch(*effect));
  // Silent before it plays, so that nothing is heard at full volume before the tween's first step.
  _sfxJukeFade->SetVolume(0);
  _sfxJukeFade->SetLoop(true);
  _sfxJukeFade->SetClip(effect->clip);
  _sfxJukeFade->Play(startTime);

  const float volume = effect->soundOptions.volume;
  const auto setVolume = [this](float level) { _sfxJukeFade->SetVolume(level); };
  // Times of 0.5, 2 and 1 stop the source after 3.5 seconds of game time. The source loops, so it
  // is the final call that ends it and lets the next fade in. The callbacks may hold `this`
  // because the tween ends with its owner.
  StartTween()
      .Value(0, volume, fadeInTime, Ease::Linear, setVolume)
      .Wait(intervalTime)
      .Value(volume, 0, fadeOutTime, Ease::Linear, setVolume)
      .Call([this] { _sfxJukeFade->Stop(); });
}

void AudioManager::PlayManualSound(const AudioClip& clip, AudioSource& audioSource,
                                   bool loop) const {
  audioSource.SetClip(clip);
  audioSource.SetLoop(loop);
  // The switch is read once, at the start of the sound; SetSFX does not reach sources that callers
  // own.
  audioSource.SetMute(!_sfxEnabled);
  audioSource.Play();
}

void AudioManager::PlayMusic(const AudioClip& clip, float playVolume, float fadeTime) {
  music_->Play(clip, playVolume, fadeTime);
}

void AudioManager::StopMusic(float fadeTime) { music_->Stop(fadeTime); }

// Does not return early when the value is unchanged, because the other two can differ from the
// master: with the master on and the music off, SetAudio(true) turns the music on again.
void AudioManager::SetAudio(bool on) {
  _audioEnabled = on;
  Store(PP_Audio, on);
  SetSFX(on);
  SetMusic(on);
}

void AudioManager::SetSFX(bool on) {
  if (_sfxEnabled == on) return;
  _sfxEnabled = on;
  EnableEffectSources();
  Store(PP_Sfx, on);
}

void AudioManager::SetMusic(bool on) {
  if (_musicEnabled == on) return;
  _musicEnabled = on;
  music_->SetSwitch(on);
  Store(PP_Music, on);
}

bool AudioManager::ToggleAudio() {
  SetAudio(!_audioEnabled);
  return _audioEnabled;
}

bool AudioManager::ToggleSFX() {
  SetSFX(!_sfxEnabled);
  return _sfxEnabled;
}

bool AudioManager::ToggleMusic() {
  SetMusic(!_musicEnabled);
  return _musicEnabled;
}

bool AudioManager::IsAudioEnabled() { return IsOn(PP_Audio); }
bool AudioManager::IsSfxEnabled() { return IsOn(PP_Sfx); }
bool AudioManager::IsMusicEnabled() { return IsOn(PP_Music); }

void AudioManager::EnableEffectSources() const {
  _sfxJuke->SetEnabled(_sfxEnabled);
  for (const auto& source : _sfxPitchedJukes) source->SetEnabled(_sfxEnabled);
}

}  // namespace recollect
