/*
 * Changes a canvas's order and marks the stage as changed.
 */
#include "engine/canvas.h"

#include "engine/engine.h"

namespace recollect {

void Canvas::SetOrder(int order) {
  order_ = order;
  Engine::Current().stage().MarkChanged();
}

}  // namespace recollect
