/*
 * Keeps the open popups in a stack and derives their drawing order from their depth. Whenever the
 * top changes, the pointer moves with it.
 */
#include "foundation/popup_manager.h"

#include "engine/log.h"

namespace recollect {

void PopupManager::OnCreate() {
  Singleton::OnCreate();
  HandleBackKey(BackLayer::Popup, [this] { return PressBack(); });
}

void PopupManager::Push(Popup& popup) {
  // Must come before the popup is enabled: a popup opened twice in a row is both the old top and
  // the new.
  if (const Popup* top = Top()) top->SetInteractuable(false);
  popup.SetCanvasOrder(OrderAt(openPopupCount()));
  popup.SetInteractuable(true);
  popupStack.emplace_back(popup);
}

bool PopupManager::Pop(Popup& popup) {
  popup.SetInteractuable(false);
  if (popupStack.empty()) {
    LogWarning("[PopupManager] WARNING: popup stack empty");
    return false;
  }
  if (!IsOnTop(popup)) {
    LogWarning("[PopupManager] WARNING: trying to remove popup not on top of stack");
    return false;
  }
  popupStack.pop_back();
  if (const Popup* top = Top()) top->SetInteractuable(true);
  return true;
}

// Drops every entry of the popup, plus any whose popup is already gone. With orders 1000, 1100 and
// 1200, losing the middle one moves the last to 1100 and leaves 1200 for the next Push.
void PopupManager::Forget(const Popup& popup) {
  const auto isGone = [&](const Ref<Popup>& open) { return !open || open == &popup; };
  if (std::erase_if(popupStack, isGone) == 0) return;
  // The rest move down, or the next popup could get the order of one beneath it.
  for (int depth = 0; depth < openPopupCount(); ++depth)
    popupStack[depth]->SetCanvasOrder(OrderAt(depth));
  if (const Popup* top = Top()) top->SetInteractuable(true);
}

bool PopupManager::PressBack() const {
  Popup* top = Top();
  if (top && top->canCloseWithBackButton()) top->Close();
  // Tests the pointer taken before Close, so closing the last popup still counts as handling the
  // key.
  return top != nullptr;
}

}  // namespace recollect
