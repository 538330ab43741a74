#include "host/headless/silent_audio.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "host/common/sound_file.h"

namespace recollect {
namespace {

/// Remembered for the whole process, which may start hundreds of hosts.
double LengthOf(const std::string& path) {
  static std::map<std::string, double> lengths;
  const auto [entry, isNew] = lengths.try_emplace(path);
  if (isNew) entry->second = SoundSeconds(path).value_or(0);
  return entry->second;
}

}  // namespace

VoiceId SilentAudio::Play(std::string_view sound, const VoiceSettings& settings,
                          float startSeconds) {
  const std::optional<std::string> path = assets_.SoundPath(sound);
  if (!path) return 0;
  played_.push_back({std::string(sound), settings, clock_.RealSeconds(), startSeconds});
  progress_.push_back({.length = LengthOf(*path), .position = startSeconds, .since = Now()});
  return played_.size();
}

void SilentAudio::Adjust(VoiceId voice, const VoiceSettings& settings) {
  if (!IsPlaying(voice)) return;
  Progress& progress = progress_[voice - 1];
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
  if (paused == paused_) return;
  paused_ = paused;
  if (paused) {
    pausedAt_ = clock_.RealSeconds();
  } else {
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
