#include "host/desktop/speaker.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>
#include <cmath>
#include <span>
#include <utility>

#include "engine/log.h"
#include "host/common/sound_file.h"
#include "host/desktop/muted_standard_error.h"

namespace recollect {
namespace {

constexpr float kLowestPitch = 0.01f;
constexpr std::array<ALCint, 7> kLoopbackFormat{ALC_FORMAT_CHANNELS_SOFT,
                                                ALC_MONO_SOFT,
                                                ALC_FORMAT_TYPE_SOFT,
                                                ALC_FLOAT_SOFT,
                                                ALC_FREQUENCY,
                                                Speaker::kLoopbackRate,
                                                0};

/// A voice that starts during a pause is still in its initial state.
bool HasEnded(ALuint source) {
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state == AL_STOPPED;
}

}  // namespace

class Speaker::Connection {
 public:
  explicit Connection(Output output) {
    const MutedStandardError muted;
    const bool loopback = output == Output::Loopback;
    device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (device) context = alcCreateContext(device, loopback ? kLoopbackFormat.data() : nullptr);
    if (context) alcMakeContextCurrent(context);
    canPause = context && !loopback && alcIsExtensionPresent(device, "ALC_SOFT_pause_device");
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() {
    if (context) {
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
  }

  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  bool canPause = false;
};

Speaker::Speaker(const BundledAssets& assets, Output output) : assets_(assets), output_(output) {}

void Speaker::Open() {
  if (std::exchange(opened_, true)) return;
  connection_ = std::make_unique<Connection>(output_);
  if (connection_->context) return;
  connection_.reset();
  LogWarning("No sound device: the game is silent");
}

Speaker::~Speaker() {
  for (const auto& [voice, source] : sources_) alDeleteSources(1, &source);
  for (const auto& [sound, buffer] : buffers_) alDeleteBuffers(1, &buffer);
}

void Speaker::Prepare(std::string_view sound) {
  const std::optional<std::string> path = assets_.SoundPath(sound);
  // Until the device is open, it is taken to be there.
  const bool silent = opened_ && !connection_;
  if (silent || !path || buffers_.contains(sound) || prepared_.contains(sound)) return;
  prepared_.emplace(sound, std::async(std::launch::async, DecodeSound, *path));
}

VoiceId Speaker::Play(std::string_view sound, const VoiceSettings& settings, float startSeconds) {
  Open();
  const ALuint buffer = connection_ ? BufferOf(sound) : 0;
  if (buffer == 0) return 0;
  ReleaseEndedVoices();
  ALuint source = 0;
  alGenSources(1, &source);
  if (source == 0) return 0;
  sources_[++lastVoice_] = source;
  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcef(source, AL_SEC_OFFSET, startSeconds);
  Adjust(lastVoice_, settings);
  if (!paused_) alSourcePlay(source);
  return lastVoice_;
}

void Speaker::Adjust(VoiceId voice, const VoiceSettings& settings) {
  const auto found = sources_.find(voice);
  if (found == sources_.end()) return;
  alSourcef(found->second, AL_GAIN, std::max(0.0f, settings.gain));
  alSourcef(found->second, AL_PITCH, std::max(kLowestPitch, settings.pitch));
  alSourcei(found->second, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
}

void Speaker::Stop(VoiceId voice) {
  if (const auto entry = sources_.extract(voice)) alDeleteSources(1, &entry.mapped());
}

bool Speaker::IsPlaying(VoiceId voice) const {
  const auto found = sources_.find(voice);
  return found != sources_.end() && !HasEnded(found->second);
}

void Speaker::SetPaused(bool paused) {
  Open();
  if (paused == paused_) return;
  paused_ = paused;
  ReleaseEndedVoices();
  for (const auto& [voice, source] : sources_) (paused ? alSourcePause : alSourcePlay)(source);
  // A paused device mixes nothing, not even silence, so a game that is away costs no processor.
  if (connection_ && connection_->canPause) {
    (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(connection_->device);
  }
}

std::vector<float> Speaker::Listen(float seconds) {
  Open();
  std::vector<float> samples(std::lround(seconds * kLoopbackRate));
  if (connection_) {
    alcRenderSamplesSOFT(connection_->device, samples.data(),
                         static_cast<ALCsizei>(samples.size()));
  }
  return samples;
}

unsigned Speaker::BufferOf(std::string_view sound) {
  const auto [entry, isNew] = buffers_.try_emplace(std::string(sound), 0);
  if (!isNew) return entry->second;
  const std::optional<Sound> decoded = Decode(entry->first);
  if (!decoded || decoded->channels > 2) {
    LogError("Cannot play the sound \"{}\"", sound);
    return 0;
  }
  alGenBuffers(1, &entry->second);
  alBufferData(entry->second, decoded->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
               decoded->samples.data(),
               static_cast<ALsizei>(std::span(decoded->samples).size_bytes()), decoded->sampleRate);
  return entry->second;
}

std::optional<Sound> Speaker::Decode(const std::string& sound) {
  if (auto entry = prepared_.extract(sound)) return entry.mapped().get();
  const std::optional<std::string> path = assets_.SoundPath(sound);
  return path ? DecodeSound(*path) : std::nullopt;
}

void Speaker::ReleaseEndedVoices() {
  std::erase_if(sources_, [](const auto& entry) {
    const bool ended = HasEnded(entry.second);
    if (ended) alDeleteSources(1, &entry.second);
    return ended;
  });
}

}  // namespace recollect
