// Gives a node and all below it a drawing order of its own: higher orders lie on top and are hit
// first. Whatever has no canvas above it has order 0. A canvas is not clipped by its ancestors.
#pragma once

#include "engine/component.h"

namespace recollect {

class Canvas : public Component {
 public:
  explicit Canvas(int order = 0) : order_(order) {}

  int order() const { return order_; }
  void SetOrder(int order);

 private:
  int order_;
};

}  // namespace recollect
