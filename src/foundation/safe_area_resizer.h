// Fits a node, whose parent fills the canvas, to the part of the screen that no notch or bar
// covers.
#pragma once

#include "engine/component.h"

namespace recollect {

class SafeAreaResizer : public Component {
  void OnCreate() override { OnUpdate(); }
  void OnUpdate() override;
  /// The safe area changes with the screen, and that frame is followed by another.
  double SecondsUntilNextStep() const override { return kNothingDue; }

  /// In fractions of the canvas, which on a very wide or narrow screen is not all of it.
  Rect LastSafeArea;
};

}  // namespace recollect
