/*
 * Plays sounds through OpenAL. A sound's name leads to a buffer that is decoded once and kept, and
 * a voice is a source of its own on such a buffer, found by its `VoiceId`. The device is opened at
 * the first need, and if that fails, playing does nothing. Two things pause it: the game, through
 * `SetPaused`, and `Rest`, when no voice is audible or still to end. `Wake` ends such a rest and
 * moves the voices to where they would have been by then.
 */
#include "host/desktop/speaker.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <utility>

#include "engine/log.h"
#include "host/common/sound_file.h"
#include "host/desktop/muted_standard_error.h"

namespace recollect {
namespace {

// Applied both when a pitch is set and when it is read back, since `Rest` divides by it.
constexpr float kLowestPitch = 0.01f;
// Pairs of an attribute and its value, closed by a zero. Mono floats match the buffer that
// `Listen` fills, one element to a frame.
constexpr std::array<ALCint, 7> kLoopbackFormat{ALC_FORMAT_CHANNELS_SOFT,
                                                ALC_MONO_SOFT,
                                                ALC_FORMAT_TYPE_SOFT,
                                                ALC_FLOAT_SOFT,
                                                ALC_FREQUENCY,
                                                Speaker::kLoopbackRate,
                                                0};

/// A voice that starts during a pause is still in its initial state.
bool HasEnded(ALuint source) {
  // Stays as it is when the query fails, so a source that cannot be asked counts as ended.
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state == AL_STOPPED;
}

bool Loops(ALuint source) {
  ALint looping = AL_FALSE;
  alGetSourcei(source, AL_LOOPING, &looping);
  return looping == AL_TRUE;
}

ALfloat PropertyOf(ALuint source, ALenum property) {
  ALfloat value = 0;
  alGetSourcef(source, property, &value);
  return value;
}

/// Of the sound that the voice plays, in seconds at its own pitch.
double SecondsLong(ALuint source) {
  ALint buffer = 0;
  alGetSourcei(source, AL_BUFFER, &buffer);
  ALint bytes = 0;
  ALint channels = 1;
  ALint bits = 16;
  ALint frequency = 0;
  alGetBufferi(static_cast<ALuint>(buffer), AL_SIZE, &bytes);
  alGetBufferi(static_cast<ALuint>(buffer), AL_CHANNELS, &channels);
  alGetBufferi(static_cast<ALuint>(buffer), AL_BITS, &bits);
  alGetBufferi(static_cast<ALuint>(buffer), AL_FREQUENCY, &frequency);
  // Bytes over bytes per frame: 176400 bytes of 16-bit stereo are 176400 / 4 = 44100 frames, one
  // second at 44100 Hz. The `max` keeps the divisor above zero.
  const double frames = static_cast<double>(bytes) / std::max(1, channels * bits / 8);
  return frequency > 0 ? frames / frequency : 0;
}

ALfloat Pitch(ALuint source) { return std::max(kLowestPitch, PropertyOf(source, AL_PITCH)); }

/// Any thread may call it.
std::optional<Sound> Decoded(const BundledAssets& assets, std::string_view sound) {
  const std::optional<std::string> file = assets.ReadSound(sound);
  return file ? DecodeSound(*file) : std::nullopt;
}

}  // namespace

// Owns the device and its context. Either may stay null after construction; `Open` keeps the
// connection if there is a context.
class Speaker::Connection {
 public:
  explicit Connection(Output output) {
    // Lives to the end of the constructor, so it covers the whole search for a device.
    const MutedStandardError muted;
    loopback = output == Output::Loopback;
    device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (device) context = alcCreateContext(device, loopback ? kLoopbackFormat.data() : nullptr);
    if (context) alcMakeContextCurrent(context);
    // Where this is false, `Rest` and `PauseDevice` leave the device alone.
    canPause = context && !loopback && alcIsExtensionPresent(device, "ALC_SOFT_pause_device");
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() {
    // A context must not be current when it is destroyed.
    if (context) alcMakeContextCurrent(nullptr);
    if (context && !loopback) {
      LeaveToTheProcessEnd();
      return;
    }
    if (context) alcDestroyContext(context);
    if (device) alcCloseDevice(device);
  }

  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  bool loopback = false;
  bool canPause = false;

 private:
  /// The game is ending. The library (1.19) joins a context's threads when it is destroyed, the
  /// ones it could not make as well, which can crash: a device's mixing stops, as pausing only
  /// joins a mixer that runs, and the rest goes with the process. The code of the sound servers'
  /// libraries that it loaded stays too, since their threads may outlive its own exit handler.
  void LeaveToTheProcessEnd() const {
    if (canPause) alcDevicePauseSOFT(device);
    for (const char* server : kSoundServers) {
      // `RTLD_NOLOAD` finds a library that is already loaded and brings in no other;
      // `RTLD_NODELETE` then pins it in memory.
      static_cast<void>(dlopen(server, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE));
    }
  }

  /// Those that the library loads by name, where it finds them.
  static constexpr std::array kSoundServers{"libpulse.so.0", "libjack.so.0", "libportaudio.so.2"};
};

Speaker::Speaker(const BundledAssets& assets, Output output) : assets_(assets), output_(output) {}

void Speaker::Open() {
  // Marked before the attempt, so that a failure is not tried again and is logged once.
  if (std::exchange(opened_, true)) return;
  connection_ = std::make_unique<Connection>(output_);
  if (connection_->context) return;
  connection_.reset();
  LogWarning("No sound device: the game is silent");
}

Speaker::~Speaker() {
  // Sources go first, since OpenAL does not delete a buffer that a source still uses. This runs
  // before the members are destroyed, while the context is still there. Without a connection both
  // maps are empty.
  for (const auto& [voice, source] : sources_) alDeleteSources(1, &source);
  for (const auto& [sound, buffer] : buffers_) alDeleteBuffers(1, &buffer);
}

void Speaker::Prepare(std::string_view sound) {
  // Until the device is open, it is taken to be there.
  const bool silent = opened_ && !connection_;
  if (silent || !assets_.HasSound(sound) || buffers_.contains(sound) || prepared_.contains(sound)) {
    return;
  }
  // The work holds its own copy of the name, since the caller's view may be gone when it runs, but
  // refers to the assets, which must outlive it.
  prepared_.try_emplace(
      std::string(sound), ThreadPurpose::Sounds,
      [&assets = assets_, name = std::string(sound)] { return Decoded(assets, name); });
}

VoiceId Speaker::Play(std::string_view sound, const VoiceSettings& settings, float startSeconds) {
  Open();
  const ALuint buffer = connection_ ? BufferOf(sound) : 0;
  if (buffer == 0) return 0;
  // Frees the sources of ended voices before asking for another, as their number is limited.
  ReleaseEndedVoices();
  // Comes before the new source joins `sources_`: otherwise the time rested would be added to its
  // start as well.
  Wake();
  ALuint source = 0;
  alGenSources(1, &source);
  if (source == 0) return 0;
  sources_[++lastVoice_] = source;
  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcef(source, AL_SEC_OFFSET, startSeconds);
  Adjust(lastVoice_, settings);
  // During a pause the source is left unstarted, and `SetPaused(false)` starts it with the others.
  if (!paused_) alSourcePlay(source);
  return lastVoice_;
}

void Speaker::Adjust(VoiceId voice, const VoiceSettings& settings) {
  const auto found = sources_.find(voice);
  if (found == sources_.end()) return;
  alSourcef(found->second, AL_GAIN, std::max(0.0f, settings.gain));
  alSourcef(found->second, AL_PITCH, std::max(kLowestPitch, settings.pitch));
  alSourcei(found->second, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
  // A muted loop may have become audible while the device rests.
  if (settings.gain > 0) Wake();
}

void Speaker::Stop(VoiceId voice) {
  // The id goes with the source, so a second `Stop` finds nothing to do.
  if (const auto entry = sources_.extract(voice)) alDeleteSources(1, &entry.mapped());
}

bool Speaker::IsPlaying(VoiceId voice) const {
  const auto found = sources_.find(voice);
  return found != sources_.end() && !HasEnded(found->second);
}

void Speaker::SetPaused(bool paused) {
  Open();
  if (paused == paused_) return;
  // Set before `Wake` below, so that on a pause it moves the voices on without resuming the
  // device.
  paused_ = paused;
  // Playing a stopped source starts it from the beginning, so ended voices have to be gone before
  // the rest resume.
  ReleaseEndedVoices();
  for (const auto& [voice, source] : sources_) (paused ? alSourcePause : alSourcePlay)(source);
  // A paused device mixes nothing, not even silence, so a game that is away costs no processor.
  Wake();
  PauseDevice(paused);
}

// Pauses the device when no voice is audible or still to end. Otherwise it returns the seconds
// until the last voice that does not loop has ended, or infinity when there is no such end to wait
// for. A voice of 10 seconds at offset 4 and pitch 2 has (10 - 4) / 2 = 3 seconds left. A muted
// loop does not hold off the rest, an audible one does.
double Speaker::Rest() {
  constexpr double kNone = std::numeric_limits<double>::infinity();
  if (!connection_ || !connection_->canPause || paused_ || restingSince_) return kNone;
  ReleaseEndedVoices();
  double lastEnd = 0;
  for (const auto& [voice, source] : sources_) {
    if (!Loops(source)) {
      // It may be muted, but the game can still ask whether it has ended.
      const double left = (SecondsLong(source) - PropertyOf(source, AL_SEC_OFFSET)) / Pitch(source);
      lastEnd = std::max(lastEnd, left);
    } else if (PropertyOf(source, AL_GAIN) > 0) {
      return kNone;
    }
  }
  if (lastEnd > 0) return lastEnd;
  restingSince_ = std::chrono::steady_clock::now();
  PauseDevice(true);
  return kNone;
}

// Sources stand still while the device is paused, so they are moved on by the time rested at their
// own pitch, wrapped at the sound's length. A loop of 4 seconds at offset 3 and pitch 1 that
// rested for 6 goes on at 9 mod 4 = 1.
void Speaker::Wake() {
  if (!restingSince_) return;
  const double rested =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - *restingSince_).count();
  restingSince_.reset();
  for (const auto& [voice, source] : sources_) {
    const double length = SecondsLong(source);
    // A length of zero would make `fmod` return a NaN.
    if (length <= 0) continue;
    const double offset =
        std::fmod(PropertyOf(source, AL_SEC_OFFSET) + rested * Pitch(source), length);
    alSourcef(source, AL_SEC_OFFSET, static_cast<ALfloat>(offset));
  }
  // While the game is paused, the device stays paused too.
  if (!paused_) PauseDevice(false);
}

void Speaker::PauseDevice(bool paused) {
  if (connection_ && connection_->canPause) {
    (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(connection_->device);
  }
}

// Renders the next stretch of sound on request, which OpenAL does for a loopback device, so the
// speaker has to be made with `Output::Loopback`. Without a connection the samples stay zero,
// which is silence.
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
  // The entry goes in as 0 before the decoding, so that a sound that fails is remembered: it is
  // logged once, and later calls return 0 at once.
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
  // A sound prepared ahead is taken out, since its buffer serves from then on. Any other is
  // decoded here, on the calling thread.
  if (auto entry = prepared_.extract(sound)) return entry.mapped().get();
  return Decoded(assets_, sound);
}

void Speaker::ReleaseEndedVoices() {
  std::erase_if(sources_, [](const auto& entry) {
    const bool ended = HasEnded(entry.second);
    if (ended) alDeleteSources(1, &entry.second);
    return ended;
  });
}

}  // namespace recollect
