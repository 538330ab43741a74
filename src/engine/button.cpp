/*
 * Tints a button's graphic by its state: disabled goes before pressed, and pressed before hovered.
 */
#include "engine/button.h"

namespace recollect {

Button& Button::SetTinted(Graphic& graphic) {
  tinted_ = graphic;
  return SetColors(colors_);
}

Button& Button::SetColors(const ButtonColors& colors) {
  colors_ = colors;
  ApplyTint();
  return *this;
}

void Button::OnStateChanged() {
  // The tint comes first, so that handlers of StateChanged find the graphic already in its new
  // colour.
  ApplyTint();
  StateChanged.Raise();
}

void Button::ApplyTint() const {
  if (!tinted_) return;
  if (!interactable()) {
    tinted_->SetTint(colors_.disabled);
  } else if (IsPressed()) {
    tinted_->SetTint(colors_.pressed);
  } else {
    tinted_->SetTint(IsHovered() ? colors_.highlighted : colors_.normal);
  }
}

}  // namespace recollect
