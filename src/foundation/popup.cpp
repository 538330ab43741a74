/*
 * Opens and closes dialogs in step with the PopupManager's stack. The stack is updated first, then
 * the body is shown or hidden, then the signal is raised. PopupChildCanvasUpdater hangs on those
 * signals to keep nested canvases in line with their popup.
 */
#include "foundation/popup.h"

#include "engine/log.h"
#include "foundation/popup_manager.h"

namespace recollect {

void Popup::Open() {
  // Comes first because Push sets the canvas order, which listeners to OnOpen read.
  PopupManager::Instance->Push(*this);
  OpenAnimation();
  OnOpen.Raise();
}

void Popup::Close() {
  if (!PopupManager::Instance->Pop(*this)) {
    LogWarning("[Popup] WARNING: trying to close but not in top of the popup stack");
    return;
  }
  CloseAnimation();
  OnClose.Raise();
}

void Popup::OpenAnimation() {
  if (popupObject) popupObject->Show();
}

void Popup::CloseAnimation() {
  if (popupObject) popupObject->Hide();
}

bool Popup::IsOnTop() const { return PopupManager::Instance->IsOnTop(*this); }

void Popup::SetCanvasOrder(int order) const {
  if (_canvas) _canvas->SetOrder(order);
}

void Popup::SetInteractuable(bool on) const {
  if (_raycaster) _raycaster->SetTakesPointer(on);
}

void Popup::OnDestroy() {
  // The manager may be destroyed before the popup, so its instance is checked.
  if (PopupManager::Instance) PopupManager::Instance->Forget(*this);
}

void PopupChildCanvasUpdater::OnCreate() {
  if (const Canvas* own = target->canvas()) {
    for (Canvas* nested : own->node().FindAll<Canvas>()) {
      // The order is noted before Opened changes it and serves as an offset from the popup's.
      if (nested != own) canvasDic.emplace_back(nested, nested->order());
    }
  }
  target->OnOpen.Subscribe(*this, [this] { Opened(); });
  target->OnClose.Subscribe(*this, [this] { SetTouchable(false); });
}

void PopupChildCanvasUpdater::Opened() const {
  for (const auto& [nested, order] : canvasDic) {
    // An offset of 5 in a popup at 1100 gives 1105. Starting from the noted order keeps repeated
    // openings from adding up.
    if (nested) nested->SetOrder(target->canvas()->order() + order);
  }
  SetTouchable(true);
}

void PopupChildCanvasUpdater::SetTouchable(bool touchable) const {
  target->SetInteractuable(touchable);
  for (const auto& [nested, order] : canvasDic) {
    if (nested) nested->node().SetTakesPointer(touchable);
  }
}

}  // namespace recollect
