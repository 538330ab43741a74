// Keeps the running tweens and moves them on once a frame.
#pragma once

#include <memory>
#include <vector>

#include "engine/due.h"
#include "engine/tween.h"

namespace recollect {

class Component;

class TweenRunner {
 public:
  Tween Start(Component& owner);
  void StopAllOf(const Component& owner);
  /// Says whether any did more than wait.
  bool Advance();
  /// In real seconds from the start of the frame until a tween has more to do than wait; nothing
  /// when none runs.
  Due NextDue() const;

 private:
  std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace recollect
