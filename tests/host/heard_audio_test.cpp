// The audio manager as it is heard, on the real speaker's loopback output.
#include <cmath>
#include <numbers>

#include "foundation/audio_manager.h"
#include "host/desktop/speaker.h"
#include "support/harness.h"

namespace recollect {
namespace {

const AudioClip kMusic("ui/music");
const AudioClip kOtherMusic("cooking_pizza/kitchen_tune");
const AudioClip kNote("tap_colors/red");

using Samples = std::vector<float>;

/// The headless host with a real speaker.
class LoudHost : public HostBase {
 public:
  // HostBase gets empty in-memory files, while quiet_ keeps its own state. Clients, clock, device
  // and display are passed on from it, so one clock drives the frames.
  LoudHost() : HostBase(std::make_shared<MemoryFiles>()) {}

  Speaker& audio() override { return speaker_; }
  Clients& clients() override { return quiet_.clients(); }
  VirtualClock& clock() override { return quiet_.clock(); }
  Device& device() override { return quiet_.device(); }
  Display& display() override { return quiet_.display(); }
  std::string LaunchLink() const override { return ""; }
  std::uint64_t RandomSeed() const override { return 1; }
  std::vector<HostEvent> TakeEvents() override { return {}; }

 private:
  HeadlessHost quiet_;
  // assets() belongs to the base class, which is built before any member, so the speaker can take
  // it here.
  Speaker speaker_{assets(), Speaker::Output::Loopback};
};

class Room {
 public:
  Room() {
    engine_.scenes().Add("Room", [](Node& root) { AddAudioManager(root); });
    engine_.Launch();
    engine_.RunFrame();
  }

  AudioManager* operator->() { return AudioManager::Instance.Get(); }

  // Each turn takes the sound of one frame before it moves the clock and the engine on by the same
  // 0.02 seconds, so sound and game time stay in step. Rounding gives 5 frames for 0.1 seconds
  // even if the division lands just below 5.
  Samples Listen(float seconds) {
    constexpr float kFrameSeconds = 0.02f;
    Samples heard;
    for (long frames = std::lround(seconds / kFrameSeconds); frames > 0; --frames) {
      const Samples frame = host_.audio().Listen(kFrameSeconds);
      heard.insert(heard.end(), frame.begin(), frame.end());
      host_.clock().Advance(kFrameSeconds);
      engine_.RunFrame();
    }
    return heard;
  }

 private:
  LoudHost host_;
  // The engine is built on host_, so it has to be declared after it.
  Engine engine_{host_};
};

/// How loud `part` is in `mix` over a fifth of a second around that time, by projection.
double ShareOf(const Samples& part, const Samples& mix, float seconds) {
  // If the mix is a times the part plus unrelated sound, the sum of products comes near a times
  // the part's own energy, and the quotient near a. The window reaches a tenth of a second to each
  // side, so the time must be at least 0.1, or the unsigned start wraps round. A silent part would
  // divide by zero.
  double common = 0;
  double own = 0;
  const auto middle = static_cast<std::size_t>(seconds * Speaker::kLoopbackRate);
  for (auto i = middle - Speaker::kLoopbackRate / 10; i < middle + Speaker::kLoopbackRate / 10;
       ++i) {
    common += part.at(i) * mix.at(i);
    own += part[i] * part[i];
  }
  return common / own;
}

/// In hertz, to the nearest five.
int StrongestTone(const Samples& samples) {
  // Pairs compare by strength first, so the maximum carries its frequency along.
  std::pair<double, int> best;
  for (int hertz = 100; hertz < 2500; hertz += 5) {
    const double step = 2 * std::numbers::pi * hertz / Speaker::kLoopbackRate;
    double phase = 0;
    double sine = 0;
    double cosine = 0;
    for (const float sample : samples) {
      // The phase moves on inside the sine call and the cosine then uses the same angle. With both
      // sums the result doesn't depend on where in its wave the tone starts.
      sine += sample * std::sin(phase += step);
      cosine += sample * std::cos(phase);
    }
    best = std::max(best, {std::hypot(sine, cosine), hertz});
  }
  return best.second;
}

float Peak(const Samples& samples) { return *std::max_element(samples.begin(), samples.end()); }

TEST(HeardAudio, ACrossFadeLetsOneMusicGiveWayToTheOther) {
  // Records one music by itself at full share, silent until the delay is over, so that its samples
  // line up with the same moments of the mix.
  const auto alone = [](const AudioClip& clip, float delay) {
    Room room;
    Samples heard = room.Listen(delay);
    room->PlayMusic(clip, 0.5f, 0);
    const Samples rest = room.Listen(4 - delay);
    heard.insert(heard.end(), rest.begin(), rest.end());
    return heard;
  };
  const Samples first = alone(kMusic, 0);
  const Samples second = alone(kOtherMusic, 1);

  Room room;
  room->PlayMusic(kMusic, 0.5f, 0);
  room->PlayMusic(kOtherMusic, 0.5f, 2);
  const Samples mix = room.Listen(4);
  // The shares fit straight fades of 2 seconds, the second starting 1 second in: the first has 1 -
  // 0.5 / 2 = 0.75 left, and at 2.5 the second has reached 1.5 / 2 = 0.75.
  EXPECT_NEAR(ShareOf(first, mix, 0.5f), 0.75, 0.05);
  EXPECT_NEAR(ShareOf(second, mix, 2.5f), 0.75, 0.05);
  EXPECT_NEAR(ShareOf(second, mix, 3.5f), 1, 0.02);
}

TEST(HeardAudio, PitchMovesTheTone) {
  Room room;
  room->PlaySound(kNote, 1, 1);
  const int plain = StrongestTone(room.Listen(0.1f));
  room.Listen(3);
  room->PlaySound(kNote, 1.5f, 1);
  // Both tones are found in steps of 5 hertz, so rounding alone can put them about 6 hertz apart.
  EXPECT_NEAR(StrongestTone(room.Listen(0.1f)), plain * 1.5, 10);
}

TEST(HeardAudio, EachSwitchSilencesItsOwnKind) {
  Room room;
  const auto isHeard = [&] {
    // The first tenth of a second is thrown away, so that what still sounds from before a switch
    // doesn't count.
    room.Listen(0.1f);
    return Peak(room.Listen(0.2f)) > 0.005f;
  };
  room->PlayMusic(kMusic, 1, 0);
  room->SetSFX(false);
  EXPECT_TRUE(isHeard());
  room->SetMusic(false);
  room->PlaySound(kNote);
  EXPECT_FALSE(isHeard());
  room->SetSFX(true);
  room->PlaySound(kNote);
  EXPECT_TRUE(isHeard());
  room->SetAudio(false);
  EXPECT_FALSE(isHeard());
  room->SetAudio(true);
  EXPECT_TRUE(isHeard());
}

}  // namespace
}  // namespace recollect
