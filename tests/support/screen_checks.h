// Finds what a player would call a broken screen.
#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "host/headless/simulator.h"

namespace recollect {

struct PlacedNode;

/// Aspects 0.46, 0.5625 and 0.75.
inline constexpr std::array<Vec2, 3> kScreenSizes{{{414, 900}, {450, 800}, {600, 800}}};

/// One line for each breach of "what can be seen answers, and nothing else does" in the scene: a
/// control that a press at its middle would reach although a picture drawn over it hides all that
/// can be seen of it; a control in plain sight whose press goes to something other than a cover
/// that draws nothing there; and what a cover's control draws beyond its rectangle where a press
/// goes through the cover. A hiding picture, half opaque or more, is no part of the control and at
/// least twice its size, so that a piece dragged over another is none. Texts and outlines hide
/// nothing.
std::vector<std::string> HiddenControls(Simulator& app, std::string_view scene);

/// Which target a press at each point of a grid over the screen would reach, row by row: "y from-to
/// path" for each run of points with the same taker. With RECOLLECT_PRESSES set to a folder, every
/// shot writes one beside its picture, so that two builds can be held to the same presses.
std::string PressTable(Simulator& app);

/// Looks at screen after screen, and keeps one line for each thing that is wrong.
class ScreenInspector {
 public:
  explicit ScreenInspector(Simulator& app) : app_(app) {}

  /// Notes texts that are cut off or missing, texts and controls that are off the screen or
  /// covered, and controls that a picture hides while a press would still reach them. In a level
  /// that is being played, also controls where the banner goes.
  ///
  /// A place is judged only if it is the same as at the look before, since what moves may be on
  /// its way in or out. What a dialog or a fade shuts out, or what can be scrolled into view, is
  /// where it should be.
  void Look();
  /// Looks twice, a frame apart, and shoots.
  void Inspect(const std::string& name);
  /// With RECOLLECT_SHOTS set to a folder, writes `<name>.png` there, and with RECOLLECT_PRESSES
  /// set, `<name>.txt`, its table of presses.
  void Shoot(const std::string& name);

  const std::set<std::string>& faults() const { return faults_; }

 private:
  void NoteWhatRests(const std::vector<PlacedNode>& nodes);
  void JudgeText(const PlacedNode& placed, const SeenNode& seen);
  void JudgePlace(const PlacedNode& placed, bool isControl);
  void Note(const PlacedNode& placed, std::string_view fault);

  Simulator& app_;
  /// At the last look. The nodes are only compared, never followed.
  std::unordered_map<const Node*, Vec2> centres_;
  std::unordered_set<const Node*> resting_;
  std::uint64_t frame_ = 0;
  std::set<std::string> faults_;
};

}  // namespace recollect
