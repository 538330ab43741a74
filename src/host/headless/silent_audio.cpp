/*
 * Keeps two parallel vectors with one entry for each voice, whose id is its index plus one;
 * entries are never removed, so ids stay valid. Nothing ticks: whether a voice still sounds is
 * worked out from the clock when asked, and pausing freezes the time it is measured by.
 */
#include "host/headless/silent_audio.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "host/common/sound_file.h"

namespace recollect {
namespace {

/// Remembered for the whole process, which may start hundreds of hosts.
double LengthOf(const BundledAssets& assets, std::string_view sound) {
  // A sound that cannot be read or measured is remembered too, with length 0.
  static std::map<std::string, double, std::less<>> lengths;
  auto entry = lengths.find(sound);
  if (entry == lengths.end()) {
    const std::optional<std::string> file = assets.ReadSound(sound);
    entry = lengths.emplace(sound, file ? SoundSeconds(*file).value_or(0) : 0).first;
  }
  return entry->second;
}

}  // namespace

VoiceId SilentAudio::Play(std::string_view sound, const VoiceSettings& settings,
                          float startSeconds) {
  // No voice has the id 0, and `IsPlaying` turns it down.
  if (!assets_.HasSound(sound)) return 0;
  played_.push_back({std::string(sound), settings, clock_.RealSeconds(), startSeconds});
  progress_.push_back(
      {.length = LengthOf(assets_, sound), .position = startSeconds, .since = Now()});
  return played_.size();
}

void SilentAudio::Adjust(VoiceId voice, const VoiceSettings& settings) {
  if (!IsPlaying(voice)) return;
  Progress& progress = progress_[voice - 1];
  // Banks the progress made at the old pitch, so this must precede the new settings. A looped 10 s
  // sound after 6 s at pitch 2 stands at 12, which wraps to 2.
  progress.position = std::fmod(Position(voice), progress.length);
  progress.since = Now();
  played_[voice - 1].settings = settings;
}

void SilentAudio::Stop(VoiceId voice) {
  if (IsPlaying(voice)) progress_[voice - 1].stopped = true;
}

bool SilentAudio::IsPlaying(VoiceId voice) const {
  if (voice == 0 || voice > played_.size() || progress_[voice - 1].stopped) return false;
  return played_[voice - 1].settings.loop || Position(voice) < progress_[voice - 1].length;
}

void SilentAudio::SetPaused(bool paused) {
  // A repeated pause would otherwise move `pausedAt_` and lose the time paused so far.
  if (paused == paused_) return;
  paused_ = paused;
  if (paused) {
    pausedAt_ = clock_.RealSeconds();
  } else {
    // Paused at 5 and resumed at 8, this adds 3, so `Now()` goes on from 5 without a jump.
    timePaused_ += clock_.RealSeconds() - pausedAt_;
  }
}

int SilentAudio::TimesPlayed(std::string_view sound) const {
  return static_cast<int>(std::count_if(played_.begin(), played_.end(),
                                        [&](const Voice& voice) { return voice.sound == sound; }));
}

std::vector<SilentAudio::Voice> SilentAudio::Playing() const {
  std::vector<Voice> voices;
  for (VoiceId voice = 1; voice <= played_.size(); ++voice) {
    if (IsPlaying(voice)) voices.push_back(played_[voice - 1]);
  }
  return voices;
}

double SilentAudio::Position(VoiceId voice) const {
  const Progress& progress = progress_[voice - 1];
  return progress.position + (Now() - progress.since) * played_[voice - 1].settings.pitch;
}

}  // namespace recollect
