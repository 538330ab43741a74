// The picture of a streak goal: a mountain, higher for more days, with a camp on its trail for each
// day and clouds that drift by.
#pragma once

#include <array>

#include "engine/node.h"

namespace recollect {

/// The goals on offer, in days.
inline constexpr std::array kGoalDays{3, 7, 14};
/// The index in `kGoalDays`; any other count goes with the last.
std::size_t GoalLevelOf(int days);

inline constexpr Vec2 kMountainSize{300, 220};
inline constexpr Color kSkyColor = Rgb(0xCDEBFF);
inline constexpr Color kMeadowColor = Rgb(0x6CC56B);

class Mountains : public Component {
 public:
  /// `today` counts from 1; with 0 the climb has not begun.
  void Show(int goalDays, int today = 0) const;
};

/// Of `kMountainSize`.
Mountains& AddMountains(Node& parent);

/// Drifts to the left, and comes in again on the other side. In sight it asks for a frame when it
/// has drifted a pixel; out of sight, when it may come into sight.
class CloudAnimation : public Component {
 public:
  float _minSpeed = 20;
  float _maxSpeed = 40;
  float _maxDistance = 1000;

 private:
  void OnStart() override;
  void OnUpdate() override;
  double SecondsUntilNextStep() const override;
  bool MovesByThePixel() const override { return true; }

  float _speed = 0;
};

/// `position` is from the middle of the sky's top edge.
void AddCloud(Node& sky, Vec2 position, float scale);

}  // namespace recollect
