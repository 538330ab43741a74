// A player who does anything that can be done, at random, but the same for the same seed.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/random.h"
#include "host/headless/simulator.h"

namespace recollect {

class RandomPlayer {
 public:
  RandomPlayer(Simulator& app, std::uint64_t seed) : app_(app), random_(seed) {}

  void Act();
  void Tap() { app_.TapAt(AnyControl()); }
  /// Tries to get to a menu that takes taps, with nothing but the screen and the back key.
  [[nodiscard]] bool FindTheMenu();

 private:
  std::vector<SeenNode> Controls();
  /// The middle of a control, or any pixel when there is none.
  Vec2 AnyControl();
  Vec2 AnyPixel();

  void TapAnywhere() { app_.TapAt(AnyPixel()); }
  void DoubleTap();
  void Drag();
  void Scribble();
  /// Ends a round that chance seldom ends, as someone who has forgotten everything would.
  void GetThrough();
  void Scroll();
  void Back() { app_.Back(); }
  void Wait() { app_.Step(random_.Between(0.05f, 3)); }
  void PlayWell();
  void PlayTheDailyRun();
  void Leave();
  void InterruptADrag();
  void Resize();
  void ChangeLanguage();
  void FollowLink();
  void SkipDays();
  void RunLowOnMemory() { app_.Send({HostEvent::Kind::LowMemory}); }
  void Restart();

  Simulator& app_;
  Random random_;
};

}  // namespace recollect
