// Small operations on nodes, routines and lists.
#pragma once

#include <functional>

#include "engine/animator.h"
#include "engine/node.h"
#include "engine/random.h"
#include "engine/runtime.h"

namespace recollect::Utility {

inline void DestroyAllChildren(Node& parent) { parent.DestroyChildren(); }
/// None when every child is active.
Node* GetFirstInactiveChildren(const Node& parent);

// World units are the canvas's, from its centre, with y pointing up.

/// All that is in view.
Rect CameraWorldRect();
/// From the element's own lower left corner, at its size times its overall scale.
Rect ToWorldRect(const Node& element);

/// Something that takes the pointer lies under it.
bool IsOverGUI();

/// Waits for the whole length of the clip that was played last.
Routine WaitForAnimation(Ref<Animator> animator);
Routine CallAfterFrames(int frameCount, std::function<void()> function);

/// Every order is equally likely.
template <class Items>
Items& Shuffle(Items& items) {
  Rng().Shuffle(items);
  return items;
}

}  // namespace recollect::Utility
