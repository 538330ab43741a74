/*
 * Cross-fades music by passing sources through a queue. Play sends the active source to the back,
 * where it finishes fading, and takes the next from the front. Each source carries its own fade,
 * which is stopped before the source is used again.
 */
#include "foundation/music_player.h"

namespace recollect {
namespace {

/// The share of a cross-fade that passes before the new music starts.
constexpr float kEntryShare = 0.5f;

void Silence(AudioSource& source) {
  source.Stop();
  source.SetEnabled(false);
}

}  // namespace

void MusicPlayer::Play(const AudioClip& clip, float volume, float fadeTime) {
  if (active_) FadeOut(*active_, fadeTime);
  ReleaseActive();
  if (free_.empty()) return;
  Juke& juke = active_.emplace(free_.front());
  free_.pop_front();

  // The source may still be fading out from its last use, and with a single source it is the one
  // just released.
  FadeOut(juke, 0);
  const Ref<AudioSource> source = juke.source;
  source->SetClip(clip);
  source->SetVolume(fadeTime > 0 ? 0 : volume);
  const auto start = [this, source] {
    // SetSwitch only mutes, so a source that is disabled here stays disabled when the switch goes
    // on.
    source->SetEnabled(on_);
    source->Play();
  };
  if (fadeTime <= 0) return start();
  // With a fadeTime of 2, the old music ends at 2 seconds; the new starts at 1 and is at full
  // volume at 3.
  juke.fade = StartTween()
                  .Wait(fadeTime * kEntryShare)
                  .Call(start)
                  .Value(0, volume, fadeTime, Ease::Linear,
                         [source](float level) { source->SetVolume(level); });
}

void MusicPlayer::Stop(float fadeTime) {
  if (!active_) return;
  FadeOut(*active_, fadeTime);
  if (fadeTime <= 0) return ReleaseActive();
  // Hangs on the fade itself, so a Play that stops this fade also drops the release, which would
  // otherwise hit the new music.
  active_->fade.Call([this] { ReleaseActive(); });
}

void MusicPlayer::SetSwitch(bool on) {
  on_ = on;
  // Free sources count too, as they may still be fading out.
  for (const Juke& juke : free_) juke.source->SetMute(!on);
  if (active_) active_->source->SetMute(!on);
}

void MusicPlayer::FadeOut(Juke& juke, float fadeTime) {
  juke.fade.Stop();
  const Ref<AudioSource> source = juke.source;
  if (fadeTime <= 0) return Silence(*source);
  juke.fade = StartTween()
                  .Value(source->volume(), 0, fadeTime, Ease::Linear,
                         [source](float level) { source->SetVolume(level); })
                  .Call([source] { Silence(*source); });
}

void MusicPlayer::ReleaseActive() {
  if (active_) free_.push_back(*active_);
  active_.reset();
}

}  // namespace recollect
