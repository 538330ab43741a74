/*
 * Turns the settings of a source into voices on the host's audio device. Each sound started is
 * kept as a voice with its own volume scale, so that a later change of volume, pitch, loop or mute
 * can be worked out anew for every voice and passed on.
 */
#include "engine/audio_source.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/runtime.h"
#include "platform/assets.h"
#include "platform/host.h"

namespace recollect {

bool AudioClip::Exists() const { return TheHost().assets().HasSound(name_); }

void AudioClip::Prepare() const { TheHost().audio().Prepare(name_); }

void AudioSource::SetVolume(float volume) {
  volume_ = volume;
  AdjustVoices();
}

void AudioSource::SetPitch(float pitch) {
  pitch_ = pitch;
  AdjustVoices();
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  AdjustVoices();
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  AdjustVoices();
}

void AudioSource::Play(float startSeconds) {
  // One-shots play on. The entries of the stopped voices stay in the list until StartVoice drops
  // those that no longer play.
  for (const Voice& voice : voices_) {
    if (!voice.oneShot) TheHost().audio().Stop(voice.id);
  }
  StartVoice(clip_, {}, startSeconds);
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
  StartVoice(clip, {.volumeScale = volumeScale, .oneShot = true}, 0);
}

void AudioSource::Stop() {
  // The exchange empties the list at once, and the loop runs over the old contents, which live
  // until it ends.
  for (const Voice& voice : std::exchange(voices_, {})) TheHost().audio().Stop(voice.id);
}

bool AudioSource::IsPlaying() const {
  return std::any_of(voices_.begin(), voices_.end(),
                     [](const Voice& voice) { return TheHost().audio().IsPlaying(voice.id); });
}

void AudioSource::StartVoice(const AudioClip& clip, Voice voice, float startSeconds) {
  if (!clip || !IsActive()) return;
  if (!clip.Exists()) return LogError("There is no sound named \"{}\"", clip.name());
  AudioDevice& device = TheHost().audio();
  // Without this the list would grow with every one-shot, as nothing else removes a voice that has
  // ended by itself.
  std::erase_if(voices_, [&device](const Voice& old) { return !device.IsPlaying(old.id); });
  voice.id = device.Play(clip.name(), SettingsOf(voice), startSeconds);
  voices_.push_back(voice);
}

VoiceSettings AudioSource::SettingsOf(const Voice& voice) const {
  // Muting sets the volume to 0 and leaves the voice running. Otherwise a source at 0.5 plays a
  // one-shot scaled by 0.8 at 0.4. A one-shot does not loop, even on a looping source.
  return {mute_ ? 0 : volume_ * voice.volumeScale, pitch_, loop_ && !voice.oneShot};
}

void AudioSource::AdjustVoices() const {
  for (const Voice& voice : voices_) TheHost().audio().Adjust(voice.id, SettingsOf(voice));
}

}  // namespace recollect
