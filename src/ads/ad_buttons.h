// The behaviour of the buttons that have to do with ads.
#pragma once

#include <string>
#include <utility>

#include "engine/button.h"
#include "engine/node.h"

namespace recollect {

/// Offers the consent form again. Its button, which must be on another node than this component,
/// is hidden for a player who has no form.
class ModifyConsentButton : public Component {
 public:
  explicit ModifyConsentButton(Button& button) : button_(button) {}

 private:
  void OnStart() override;

  Ref<Button> button_;
};

/// Opens an outside address; no ad greets the player who comes back from it.
class LinkButton : public Component {
 public:
  LinkButton(Button& button, std::string url) : button_(button), url_(std::move(url)) {}

 private:
  void OnCreate() override { button_->OnTap(*this, &LinkButton::OnClick); }
  void OnClick();

  Ref<Button> button_;
  std::string url_;
};

/// For development.
class ShowInterstitialButton : public Component {
 public:
  explicit ShowInterstitialButton(Button& button) : button_(button) {}

 private:
  void OnCreate() override;

  Ref<Button> button_;
};

/// For development.
class TestButtonGoToScene : public Component {
 public:
  std::string sceneToGo = "MainMenu";

  void OnClick();
};

}  // namespace recollect
