// The two ways to be asked for a rating: a scheduled prompt, and a plain button.
#pragma once

#include <string_view>
#include <vector>

#include "engine/button.h"
#include "shell/remote_config_popup.h"

namespace recollect {

class RatePopup : public RemoteConfigPopup {
 public:
  /// 1 once the player has rated, or has asked never to be asked again.
  static constexpr std::string_view PP_RateShown = "RateShown";

  using RemoteConfigPopup::RemoteConfigPopup;

  void Rate();
  void CloseForever();

  Ref<Button> rateButton;
  Ref<Button> notShowAgainButton;
  std::vector<Ref<Button>> closeButtons;

 private:
  void OnCreate() override;
  void OnStart() override;
};

class RateButton : public Component {
 public:
  static void ClickRate();

  Ref<Button> button;

 private:
  void OnCreate() override { button->OnTap(*this, &RateButton::ClickRate); }
};

}  // namespace recollect
