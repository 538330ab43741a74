#include "foundation/exit_popup.h"

#include "engine/runtime.h"

namespace recollect {

void ExitPopup::OnCreate() {
  if (exitButton) exitButton->OnTap(*this, &ExitPopup::ExitApp);
  for (const auto& button : closeButtons) button->OnTap(*this, &ExitPopup::Close);
  // The popup stack is asked first, so a press only gets here while no popup is open.
  HandleBackKey(BackLayer::Scene, [this] {
    Open();
    return true;
  });
}

void ExitPopup::ExitApp() { QuitApp(); }

}  // namespace recollect
