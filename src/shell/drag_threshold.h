// Settings of the touch input that a scene can carry.
#pragma once

#include "engine/component.h"

namespace recollect {

class Input;

/// Makes a press become a drag after the same distance on the glass, whatever the screen's density.
class AdaptingEventSystemDragThreshold : public Component {
 public:
  void UpdatePixelDrag(float screenDpi) const;

  Input* eventSystem = nullptr;  ///< The engine's, which outlives every component.
  int referenceDPI = 100;
  float referencePixelDrag = 8;
  bool runOnAwake = true;

 private:
  void OnCreate() override;
};

/// Holds how opaque a picture must be where it is pressed; it has no behaviour of its own.
class InteractableThreshold : public Component {
 public:
  float interactableAlphaThreshold_ = 1;
};

}  // namespace recollect
