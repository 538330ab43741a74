// Rests a screen that should be still, as the window would, and finds fault where it stands still
// yet runs more than a few frames a minute, naming what asked for most of them. A screen that moves
// meanwhile is not still, and what its motion costs is another matter. The other half of the
// promise, a screen that changes before anything was due, is the simulator's own check.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/headless/simulator.h"

namespace recollect {

class RestGuard {
 public:
  /// The network check every five seconds, with the frame after it, wakes a still screen 24 times
  /// a minute; a component that forgets to say that it has no work wakes it 3,600 times.
  static constexpr int kMostFramesPerMinute = 60;
  static constexpr double kRestSeconds = 30;
  /// For what the arrival at a stop set going, such as a fade of the music, to end first.
  static constexpr double kSettleSeconds = 2;

  explicit RestGuard(Simulator& simulator) : simulator_(simulator) {}

  /// Rests at the stop of that name. Each cause of waste is reported once, at its first stop.
  void RestAt(std::string_view stop);
  const std::vector<std::string>& faults() const { return faults_; }

 private:
  Simulator& simulator_;
  std::vector<std::string> causes_;
  std::vector<std::string> faults_;
};

}  // namespace recollect
