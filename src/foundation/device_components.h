// Components that listen to the device or set it up.
#pragma once

#include <array>

#include "engine/component.h"
#include "engine/signal.h"

namespace recollect {

/// Notices shakes: accelerations far from the recent mean.
class Accelerometer : public Component {
 public:
  /// In units of gravity.
  float shakeDetectionThreshold = 2;
  float accelerometerUpdateInterval = 1.0f / 60;
  float lowPassKernelWidthInSeconds = 1;

  Signal<> OnShake;

 private:
  void OnStart() override;
  void OnUpdate() override;

  float lowPassFilterFactor = 1;
  std::array<float, 3> lowPassValue{};
};

class Multitouch : public Component {
 public:
  explicit Multitouch(bool enabled) : _multiTouchEnabled(enabled) {}

 private:
  void OnCreate() override;

  bool _multiTouchEnabled;
};

/// Runs at the screen's own rate and keeps it from dimming.
class NeverSleepPhone : public Component {
  void OnStart() override;
};

/// Shows its node only in the builds that it names. This game is the `android` build.
class ActivateOnBuildTarget : public Component {
 public:
  bool android = false;
  bool iOS = false;
  bool webGL = false;

 private:
  void OnCreate() override;
};

}  // namespace recollect
