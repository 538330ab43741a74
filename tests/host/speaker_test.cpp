/*
 * Plays one bundled sound through the speaker and checks what can be heard and which voices still
 * count as playing. The fixture's tests use a loopback speaker, where listening both moves time on
 * and hands back the mixed samples, so they need no real waiting. Two of them repeat their checks
 * on a silent device driven by a virtual clock. The death tests open the speaker on named OpenAL
 * drivers in child processes and sleep in real time instead.
 */
#include "host/desktop/speaker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numeric>
#include <thread>

#include "host/common/sound_file.h"
#include "host/headless/silent_audio.h"
#include "host/headless/virtual_clock.h"
#include "support/captured_log.h"

namespace recollect {
namespace {

constexpr std::string_view kSound = "ui/splash";

// The root of the summed squares, not of their mean: it doubles when every sample doubles, and
// trailing silence adds nothing. Samples {3, 4} give 5.
float Loudness(const std::vector<float>& samples) {
  return std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0f));
}

class SpeakerTest : public testing::Test, public CapturedLog {
 protected:
  /// Checks the real speaker, and that the tests' stand-in keeps time as it does.
  void OnBoth(const std::function<void(AudioDevice&, const std::function<void(float)>&)>& check) {
    // Time is counted in lengths of the sound, so 0.5 listens to half of it; the samples heard are
    // dropped.
    check(speaker, [&](float lengths) { speaker.Listen(lengths * length); });
    SCOPED_TRACE("silent");
    VirtualClock clock(0);
    SilentAudio silent(assets, clock);
    check(silent, [&](float lengths) { clock.Advance(lengths * length); });
  }

  // Declared first because the speaker and the length below are both made from it.
  BundledAssets assets;
  Speaker speaker{assets, Speaker::Output::Loopback};
  const float length = static_cast<float>(*SoundSeconds(*assets.ReadSound(kSound)));
};

TEST_F(SpeakerTest, GainScalesAndVoicesAddUp) {
  const auto hear = [&](std::initializer_list<float> gains) {
    for (const float gain : gains) speaker.Play(kSound, {.gain = gain}, 0);
    // The extra 0.1 s lets every voice end before the next call, whose loudness would otherwise
    // include what is left of these.
    return Loudness(speaker.Listen(length + 0.1f));
  };
  const float quarter = hear({0.25f});
  // Keeps the ratios below from dividing by something near silence.
  ASSERT_GT(quarter, 0.1f);
  EXPECT_NEAR(hear({0.5f}) / quarter, 2, 0.05f);
  // Two equal voices begun together add up sample by sample, so 0.25 twice is as loud as 0.5 once.
  EXPECT_NEAR(hear({0.25f, 0.25f}) / quarter, 2, 0.05f);
  EXPECT_NEAR(hear({0}) / quarter, 0, 0.01f);
}

TEST_F(SpeakerTest, PitchStartAndLoopDecideWhenAVoiceEnds) {
  OnBoth([&](AudioDevice& audio, const auto& pass) {
    const VoiceId plain = audio.Play(kSound, {}, 0);
    // At double pitch it ends after 0.5 lengths, as does the next voice, which starts halfway
    // through the sound.
    const VoiceId high = audio.Play(kSound, {.pitch = 2}, 0);
    const VoiceId late = audio.Play(kSound, {}, length / 2);
    const VoiceId looped = audio.Play(kSound, {.loop = true}, 0);
    pass(0.4f);
    EXPECT_TRUE(audio.IsPlaying(high) && audio.IsPlaying(late));
    pass(0.2f);
    EXPECT_FALSE(audio.IsPlaying(high) || audio.IsPlaying(late));
    EXPECT_TRUE(audio.IsPlaying(plain));
    // This makes 1.2 lengths in all, past the plain voice's end at 1.
    pass(0.6f);
    EXPECT_FALSE(audio.IsPlaying(plain));
    // Default settings end the looping but not the round being played. That round began at 1 and
    // ends at 2, so the voice still plays at 1.8 and is over at 2.1.
    audio.Adjust(looped, {});
    pass(0.6f);
    EXPECT_TRUE(audio.IsPlaying(looped));
    pass(0.3f);
    EXPECT_FALSE(audio.IsPlaying(looped));
  });
}

TEST_F(SpeakerTest, APauseHoldsVoicesAndDoesNotReviveEndedOnes) {
  OnBoth([&](AudioDevice& audio, const auto& pass) {
    // Ends after 0.25 lengths, before the pause, so resuming must not start it again.
    const VoiceId ended = audio.Play(kSound, {.pitch = 4}, 0);
    const VoiceId held = audio.Play(kSound, {}, 0);
    const VoiceId stopped = audio.Play(kSound, {}, 0);
    pass(0.5f);
    audio.Stop(stopped);
    audio.SetPaused(true);
    // Begun during the pause, it has its whole length ahead when the pause ends.
    const VoiceId begun = audio.Play(kSound, {}, 0);
    // Longer than any voice has left, so one that ran on through the pause would be over by now.
    pass(2);
    audio.SetPaused(false);
    EXPECT_FALSE(audio.IsPlaying(ended) || audio.IsPlaying(stopped));
    EXPECT_TRUE(audio.IsPlaying(held));
    // The held voice reaches 1.1 lengths and ends, while the one begun in the pause is only at
    // 0.6.
    pass(0.6f);
    EXPECT_FALSE(audio.IsPlaying(held));
    EXPECT_TRUE(audio.IsPlaying(begun));
    pass(0.6f);
    EXPECT_FALSE(audio.IsPlaying(begun));
  });
}

TEST_F(SpeakerTest, EndedVoicesMakeRoomForNewOnes) {
  for (int i = 0; i < 1000; ++i) {
    // Each voice has 2 ms left and is given 10 ms to end. If ended voices kept their places, a
    // limited supply would run out and the id would be 0.
    ASSERT_NE(speaker.Play(kSound, {}, length - 0.002f), 0u) << i;
    speaker.Listen(0.01f);
  }
}

/// OpenAL picks its drivers once in a process, so each of these runs in a process of its own, with
/// the drivers named, and passes when `check` holds.
void ExpectAlone(const char* drivers, const std::function<bool(Speaker&, double length)>& check,
                 const char* output = "") {
  // This style runs the test binary anew instead of only forking, so the child inherits no OpenAL
  // state.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto run = [&] {
    // Must come before the speaker is made, which is when the drivers are picked.
    setenv("ALSOFT_DRIVERS", drivers, 1);
    const BundledAssets assets;
    Speaker speaker(assets);
    _exit(check(speaker, *SoundSeconds(*assets.ReadSound(kSound))) ? 0 : 1);
  };
  EXPECT_EXIT(run(), testing::ExitedWithCode(0), output);
}

std::chrono::duration<double> LongerThan(double length) {
  return std::chrono::duration<double>(length + 1);
}

TEST(SoundFileTest, ASoundIsDecodedFromItsBytesAndADamagedOneIsNot) {
  const std::string file = *BundledAssets().ReadSound(kSound);
  const std::optional<Sound> sound = DecodeSound(file);
  ASSERT_TRUE(sound);
  ASSERT_GT(sound->channels * sound->sampleRate, 0);
  // The count of samples covers all channels: 88200 samples in 2 channels at 44100 a second last 1
  // second.
  EXPECT_NEAR(static_cast<double>(sound->samples.size()) / (sound->channels * sound->sampleRate),
              *SoundSeconds(file), 1e-3);

  for (const std::string& damaged : {std::string(), std::string("OggS not a sound"),
                                     file.substr(0, 64), std::string(file.size(), 'x')}) {
    SCOPED_TRACE(damaged.size());
    EXPECT_FALSE(DecodeSound(damaged));
    EXPECT_FALSE(SoundSeconds(damaged));
  }
  // Cut short of its last page, it gives what comes before.
  const std::optional<Sound> start = DecodeSound(file.substr(0, file.size() - 100));
  ASSERT_TRUE(start);
  EXPECT_GT(start->samples.size(), 0U);
  EXPECT_LT(start->samples.size(), sound->samples.size());
}

TEST(SpeakerDeathTest, WithoutADeviceItWarnsOnceAndIsSilent) {
  ExpectAlone(
      "none",
      [](Speaker& speaker, double) {
        // A further call on the silent speaker must not log again: the pattern below allows a
        // single line.
        speaker.SetPaused(true);
        return !speaker.IsPlaying(speaker.Play(kSound, {}, 0));
      },
      "^[^\n]*No sound device[^\n]*\n$");
}

// A paused device stops mixing, and must take up its voices again where they were.
TEST(SpeakerDeathTest, APausedDeviceTakesUpItsVoicesAgain) {
  ExpectAlone("null", [](Speaker& speaker, double length) {
    const VoiceId voice = speaker.Play(kSound, {}, 0);
    speaker.SetPaused(true);
    std::this_thread::sleep_for(LongerThan(length));
    const bool held = speaker.IsPlaying(voice);
    speaker.SetPaused(false);
    std::this_thread::sleep_for(LongerThan(length));
    return held && !speaker.IsPlaying(voice);
  });
}

// A still screen rests the device while nothing can be heard; the next sound must wake it, and a
// sound that is still to end keeps it going until then.
TEST(SpeakerDeathTest, ARestWaitsForTheLastSoundAndTheNextOneWakesTheDevice) {
  ExpectAlone("null", [](Speaker& speaker, double length) {
    const VoiceId music = speaker.Play(kSound, {.gain = 0, .loop = true}, 0);
    const VoiceId click = speaker.Play(kSound, {.gain = 0}, 0);
    const double untilClickEnds = speaker.Rest();
    std::this_thread::sleep_for(LongerThan(length));
    const bool clickEnded = !speaker.IsPlaying(click);
    // An infinite rest means that no ending is left to wait for; the looped voice, still playing,
    // does not count.
    const bool rests = std::isinf(speaker.Rest());
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const VoiceId next = speaker.Play(kSound, {}, 0);
    const bool nextBegun = speaker.IsPlaying(next);
    std::this_thread::sleep_for(LongerThan(length));
    return untilClickEnds > 0 && untilClickEnds <= length && clickEnded && rests && nextBegun &&
           !speaker.IsPlaying(next) && speaker.IsPlaying(music);
  });
}

}  // namespace
}  // namespace recollect
