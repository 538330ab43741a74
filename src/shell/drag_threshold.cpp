/*
 * Scales the drag distance from a reference density to the screen's own; without an event system
 * it only logs a warning.
 */
#include "shell/drag_threshold.h"

#include <cmath>

#include "engine/input.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "platform/display.h"
#include "platform/host.h"

namespace recollect {

void AdaptingEventSystemDragThreshold::OnCreate() {
  if (runOnAwake) UpdatePixelDrag(TheHost().display().Dpi());
}

void AdaptingEventSystemDragThreshold::UpdatePixelDrag(float screenDpi) const {
  if (!eventSystem) {
    LogWarning(
        "Trying to set pixel drag for adapting to screen dpi, but there is no event system "
        "assigned to the script");
    return;
  }
  // With the defaults, 320 dpi gives 8 * 320 / 100 = 25.6, which is set as 26 pixels.
  // `referenceDPI` must not be 0.
  const float pixels = referencePixelDrag * screenDpi / static_cast<float>(referenceDPI);
  eventSystem->SetDragThreshold(static_cast<int>(std::lrint(pixels)));  // Halves go to even.
}

}  // namespace recollect
