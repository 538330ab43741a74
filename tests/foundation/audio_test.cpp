/*
 * Runs an AudioManager on a simulated clock and compares the voices of the silent audio host with
 * the clips and gains expected. Start builds the manager with three named effects, Step moves time
 * on, and Playing lists what sounds at that moment. The tests cover music fades, the stored on and
 * off switches, pitch and volume, and effects that fade.
 */
#include "foundation/audio_manager.h"
#include "support/harness.h"

namespace recollect {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const AudioClip kA("ui/music");
const AudioClip kB("cooking_pizza/kitchen_tune");
const AudioClip kShort("ui/splash");

MATCHER_P2(Plays, clip, gain, "") {
  *result_listener << arg.sound << " at " << arg.settings.gain;
  return arg.sound == clip.name() && std::abs(arg.settings.gain - gain) < 0.03;
}

class AudioTest : public EngineTest {
 protected:
  AudioManager& Start(std::size_t musicSources = 2) {
    auto& audio = AddAudioManager(
        Stage(), {{"plain", kShort, {0.5f}}, {"varied", kShort, {0.5f, {1.1f, 1.3f}}}, {"mute"}});
    // The number of music sources is set before the first frame runs, so that the manager starts
    // with it.
    audio._musicJukes.resize(musicSources);
    StepFrames();
    return audio;
  }

  std::vector<SilentAudio::Voice> Playing() { return host().audio().Playing(); }
};

TEST_F(AudioTest, ACrossFadeOverlapsByHalfItsTime) {
  AudioManager& audio = Start();
  audio.PlayMusic(kA, 1, 0);
  // The new piece begins when half of the 2 s has gone. At 0.5 s kA is at 1 - 0.5 / 2 = 0.75. At
  // 1.5 s it is at 0.25, and kB, 0.5 s into its own rise, is at 0.8 * 0.5 / 2 = 0.2.
  audio.PlayMusic(kB, 0.8f, 2);
  Step(0.5);
  EXPECT_THAT(Playing(), ElementsAre(Plays(kA, 0.75)));
  Step(1);
  EXPECT_THAT(Playing(), ElementsAre(Plays(kA, 0.25), Plays(kB, 0.2)));
  Step(60);
  EXPECT_THAT(Playing(), ElementsAre(Plays(kB, 0.8)));
  audio.StopMusic(1);
  Step(1.1);
  EXPECT_THAT(Playing(), IsEmpty());
}

TEST_F(AudioTest, AnOldFadeNeverActsOnLaterMusic) {
  for (const std::size_t sources : {1, 2, 3}) {
    SCOPED_TRACE(sources);
    AudioManager& audio = Start(sources);
    // A source that is still fading out is taken again.
    audio.PlayMusic(kA, 1, 0);
    audio.PlayMusic(kB, 1, 2);
    audio.PlayMusic(kA, 0.5f, 0);
    Step(4);
    EXPECT_THAT(Playing(), ElementsAre(Plays(kA, 0.5)));
    // New music comes while the old is being stopped.
    audio.StopMusic(2);
    Step(1);
    audio.PlayMusic(kB, 0.7f, 0.5f);
    Step(4);
    EXPECT_THAT(Playing(), ElementsAre(Plays(kB, 0.7)));
    // Music is stopped before it has begun.
    audio.PlayMusic(kA, 1, 2);
    audio.StopMusic(0);
    Step(4);
    EXPECT_THAT(Playing(), IsEmpty());
  }
}

TEST_F(AudioTest, TheSwitchesLastAndMusicThatWasOffStartsWithTheNextPiece) {
  EXPECT_FALSE(Start().ToggleAudio());
  // The default of -1 tells a key that was never written from one stored as 0.
  for (const char* key : {"Audio", "Sfx", "Music"}) EXPECT_EQ(Prefs().GetInt(key, -1), 0) << key;
  Prefs().Save();
  Restart();

  AudioManager& audio = Start();
  audio.PlayMusic(kA, 1, 0);
  audio.PlaySound(kShort);
  audio.PlaySound("plain");
  audio.PlaySoundFade("plain", 1, 1, 1, 0);
  auto& own = Stage().Add<AudioSource>();
  audio.PlayManualSound(kShort, own, true);
  EXPECT_TRUE(audio.ToggleAudio());
  // Music and effects asked for while the switch was off are dropped, not held back. The manual
  // sound does have a voice, which stays at gain 0 until it is played again.
  EXPECT_THAT(Playing(), ElementsAre(Plays(kShort, 0)));
  audio.PlayManualSound(kShort, own, true);
  audio.PlayMusic(kB, 1, 0);
  EXPECT_THAT(Playing(), ElementsAre(Plays(kShort, 1), Plays(kB, 1)));
}

TEST_F(AudioTest, EachSoundKeepsItsOwnPitchAndVolume) {
  AudioManager& audio = Start();
  audio.PlaySound(kShort, 2, 0.3f);
  audio.PlaySound("plain", 0.5f);
  audio.PlaySound("varied");
  // With three arguments the pitch comes before the volume: pitch 0.7 and gain 0.5 * 2 = 1. With
  // two, as in the 0.5f call above, the number is the volume.
  audio.PlaySound("plain", 0.7f, 2);
  audio.PlayPitchedSound("varied", 2);
  audio.PlaySound("unknown");
  audio.PlaySound("mute");
  const auto voices = Playing();
  ASSERT_THAT(voices, ElementsAre(Plays(kShort, 0.3), Plays(kShort, 0.25), Plays(kShort, 0.5),
                                  Plays(kShort, 1), Plays(kShort, 0.5)));
  EXPECT_EQ(voices[0].settings.pitch, 2);
  EXPECT_EQ(voices[1].settings.pitch, 1);
  EXPECT_NEAR(voices[2].settings.pitch, 1.2, 0.1);
  EXPECT_EQ(voices[3].settings.pitch, 0.7f);
  EXPECT_NEAR(voices[4].settings.pitch, 2.4, 0.2);
  EXPECT_TRUE(Logged(R"(Sound effect "unknown" doesn't exist.)"));
  EXPECT_TRUE(Logged(R"(Sound effect "mute" clip is null.)"));
}

TEST_F(AudioTest, AFadedSoundRisesHoldsAndEndsAlone) {
  AudioManager& audio = Start();
  audio.PlaySoundFade("plain", 1, 3, 1, 0);
  Step(0.5);
  // This call gets no voice, because another faded sound is still running. The first lasts 1 + 3 +
  // 1 = 5 s, so it holds at 3.5 s and is gone at 5.1 s.
  audio.PlaySoundFade("varied", 0, 9, 0, 0);
  EXPECT_THAT(Playing(), ElementsAre(Plays(kShort, 0.25)));
  Step(3);
  EXPECT_THAT(Playing(), ElementsAre(Plays(kShort, 0.5)));
  Step(1.6);
  EXPECT_THAT(Playing(), IsEmpty());
}

}  // namespace
}  // namespace recollect
