/*
 * Keeps a target's state flags and reports real changes, while telling the stage when the target
 * comes or goes.
 */
#include "engine/pointer_target.h"

#include "engine/engine.h"

namespace recollect {

void PointerTarget::SetInteractable(bool interactable) {
  SetState(&PointerTarget::interactable_, interactable);
}

bool PointerTarget::IsControl() const {
  return Tapped.HasSubscribers() || Pressed.HasSubscribers() || DragBegan.HasSubscribers();
}

void PointerTarget::OnEnable() { Engine::Current().stage().MarkChanged(); }

void PointerTarget::OnDisable() {
  // Goes through `SetState`, so a hovered target hears `OnStateChanged` as it is disabled.
  SetState(&PointerTarget::hovered_, false);
  Engine::Current().stage().MarkChanged();
}

void PointerTarget::SetState(bool PointerTarget::*flag, bool value) {
  if (std::exchange(this->*flag, value) != value) OnStateChanged();
}

}  // namespace recollect
