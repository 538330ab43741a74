// Keeps the running tweens and moves them on once a frame.
#pragma once

#include <memory>
#include <vector>

#include "engine/tween.h"

namespace recollect {

class Component;

class TweenRunner {
 public:
  Tween Start(Component& owner);
  void StopAllOf(const Component& owner);
  void Advance();

 private:
  std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace recollect
