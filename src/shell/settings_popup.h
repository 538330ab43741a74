// The settings: the sound switch, the language, and links that lead out of the app.
#pragma once

#include <string>
#include <vector>

#include "engine/button.h"
#include "engine/image.h"
#include "foundation/popup.h"

namespace recollect {

class SettingsPopup : public Popup {
 public:
  void PressSoundButton();
  void SetAudioButton();
  static void NextLanguage();
  static void PreviousLanguage();
  static void PressSocialButton(const std::string& link);
  void PressMoreGamesButton() { PressSocialButton(moreGamesAndroid); }

  std::string moreGamesAndroid;
  std::string moreGamesIOS;
  Ref<Button> moreGamesButton;
  /// One button for each link, in the same order.
  std::vector<std::string> socialNetworkLinks;
  std::vector<Ref<Button>> socialNetworkButtons;
  Ref<Button> prevLanguage;
  Ref<Button> nextLanguage;
  Ref<Button> audioButton;
  Ref<Image> audioImage;
  Ref<Graphic> audioSwitch;  ///< A track whose first child is its knob.
  Sprite audioOn;
  Sprite audioOff;

 private:
  void OnCreate() override;
  void OnStart() override;
};

}  // namespace recollect
