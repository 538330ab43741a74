/*
 * Connects components to the device: one watches the accelerometer every update, the others apply
 * a setting once.
 */
#include "foundation/device_components.h"

#include "engine/engine.h"
#include "engine/runtime.h"
#include "platform/device.h"

namespace recollect {

void Accelerometer::OnStart() {
  // The defaults give 1/60, so each update moves the mean a sixtieth of the way to the reading.
  lowPassFilterFactor =
      std::clamp(accelerometerUpdateInterval / lowPassKernelWidthInSeconds, 0.0f, 1.0f);
  // Starting from a real reading keeps gravity itself from counting as a jolt.
  lowPassValue = TheHost().device().Acceleration();
}

void Accelerometer::OnUpdate() {
  const std::array<float, 3> acceleration = TheHost().device().Acceleration();
  float squaredJolt = 0;
  for (std::size_t axis = 0; axis < acceleration.size(); ++axis) {
    lowPassValue[axis] = Lerp(lowPassValue[axis], acceleration[axis], lowPassFilterFactor);
    // Measured after the mean has moved: a jump of 2.1 counts as about 2.07.
    const float jolt = acceleration[axis] - lowPassValue[axis];
    squaredJolt += jolt * jolt;
  }
  if (squaredJolt >= shakeDetectionThreshold * shakeDetectionThreshold) OnShake.Raise();
}

void Multitouch::OnCreate() { Engine::Current().input().SetMultiTouch(_multiTouchEnabled); }

void NeverSleepPhone::OnStart() {
  Display& display = TheHost().display();
  display.SetTargetFrameRate(display.RefreshRate());
  display.SetKeepAwake(true);
}

void ActivateOnBuildTarget::OnCreate() { node().SetActive(android); }

}  // namespace recollect
