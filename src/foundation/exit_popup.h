// Asks whether to leave the app when nothing else wants a back-key press.
#pragma once

#include <vector>

#include "engine/button.h"
#include "foundation/popup.h"

namespace recollect {

class ExitPopup : public Popup {
 public:
  Ref<Button> exitButton;
  std::vector<Ref<Button>> closeButtons;

  void ExitApp();

 protected:
  void OnCreate() override;
};

}  // namespace recollect
