// Saves the key-value store when the app is left or quits. It is made after the scene loader.
#pragma once

#include "engine/component.h"
#include "engine/signal.h"

namespace recollect {

class DataSaver : public Component {
 public:
  /// The moment to write values that are only in memory: before a save, and before a scene is left.
  static inline Signal<> OnSaveStore;

 private:
  void OnCreate() override;
  void OnPause(bool paused) override;
  void OnQuit() override;
};

}  // namespace recollect
