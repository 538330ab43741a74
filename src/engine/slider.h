// Shows a value from 0 to 1 as the width of a fill node inside its track.
#pragma once

#include "engine/layout.h"
#include "engine/node.h"

namespace recollect {

class Slider : public Layout {
 public:
  /// `fill` is a child of the slider's node.
  explicit Slider(Node& fill) : fill_(fill) {}

  float value() const { return value_; }
  void SetValue(float value);
  Node& fill() const { return *fill_; }

 private:
  void Arrange() override;

  Ref<Node> fill_;
  float value_ = 0;
};

}  // namespace recollect
