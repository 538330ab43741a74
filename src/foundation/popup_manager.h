// The stack of open popups. Only the top one takes touches, and while there is one the back key
// goes no further.
#pragma once

#include <vector>

#include "foundation/popup.h"
#include "foundation/singleton.h"

namespace recollect {

class PopupManager : public Singleton<PopupManager> {
 public:
  int baseCanvasOrder = 1000;
  int stepCanvasOrder = 100;

  void Push(Popup& popup);
  /// Refused, with a warning, unless the popup is on top.
  bool Pop(Popup& popup);
  /// Takes a popup that is being destroyed off the stack, wherever it is.
  void Forget(const Popup& popup);

  bool IsOnTop(const Popup& popup) const { return Top() == &popup; }
  int openPopupCount() const { return static_cast<int>(popupStack.size()); }

 private:
  void OnCreate() override;
  bool PressBack() const;
  Popup* Top() const { return popupStack.empty() ? nullptr : popupStack.back().Get(); }
  int OrderAt(int depth) const { return baseCanvasOrder + stepCanvasOrder * depth; }

  std::vector<Ref<Popup>> popupStack;
};

}  // namespace recollect
