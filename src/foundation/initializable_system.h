// The base of every service whose start-up takes time or can fail.
#pragma once

#include <cstdint>
#include <string>

#include "engine/component.h"
#include "engine/signal.h"
#include "foundation/singleton.h"

namespace recollect {

enum class InitializationStatus : std::uint8_t { NONE = 0, PASS = 1, FAIL = 2, PENDING = 3 };

class InitializableSystem : public Component {
 public:
  bool _initializeOnStart = true;
  bool _retryInitializationOnFail = false;
  /// Seconds of game time; 0 or less retries at once.
  float _initializationRetryDelay = -1;

  Signal<> OnInitializationPass;
  Signal<> OnInitializationFail;

  InitializationStatus initializationStatus() const { return _initializationStatus; }
  bool retryInitializationOnFail() const { return _retryInitializationOnFail; }
  bool IsInitialized() const { return _initializationStatus == InitializationStatus::PASS; }

  /// Starts the service again, whatever its status.
  void StartInitialization();

  /// Ends once the service has passed or `maxTime` has gone by since `realStartTime`, tested at
  /// once and then every `waitInterval`; all in real seconds. A service that is destroyed never
  /// passes.
  Routine WaitToInitializeOrTimeOut(float realStartTime, float maxTime, float waitInterval) const;
  Routine WaitToInitialize(float waitInterval) const;

 protected:
  /// Begins the start-up, which ends in one of the two reports below, at once or later.
  virtual void Initialize() = 0;
  void InitializationPass();
  /// Ignored unless the start-up is pending.
  void InitializationFail();

  void OnStart() override;

 private:
  std::string ClassName() const;
  void Retry();

  InitializationStatus _initializationStatus = InitializationStatus::NONE;
  bool retrying_ = false;
};

template <class T>
using SingletonInitializableSystem = Singleton<T, InitializableSystem>;

}  // namespace recollect
