// Finds what a player would call a broken screen.
#pragma once

#include <array>
#include <set>
#include <string>

#include "host/headless/simulator.h"

namespace recollect {

/// Aspects 0.46, 0.5625 and 0.75.
inline constexpr std::array<Vec2, 3> kScreenSizes{{{414, 900}, {450, 800}, {600, 800}}};

/// Looks at screen after screen, and keeps one line for each thing that is wrong.
class ScreenInspector {
 public:
  explicit ScreenInspector(Simulator& app) : app_(app) {}

  /// Notes texts that are cut off or missing, and controls that lie beside the screen. In a level
  /// that is being played, also controls where the banner goes.
  void Look();
  /// With RECOLLECT_SHOTS set to a folder, writes `<name>.png` there.
  void Shoot(const std::string& name);

  const std::set<std::string>& faults() const { return faults_; }

 private:
  Simulator& app_;
  std::set<std::string> faults_;
};

}  // namespace recollect
