/*
 * Decides whether ads need consent, asks for it in a dialog and stores the answer in the host's
 * store. The status is not cached: it is worked out at each call from the stored answer and,
 * failing that, from the device's country. Show opens the dialog, a tap on either button saves an
 * answer, and Dismiss reports back and closes it. LoadForm hands out this same object as the form.
 */
#include "host/services/local_consent.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/canvas.h"
#include "engine/runtime.h"
#include "platform/device.h"
#include "theme/pieces.h"
#include "theme/popup_frame.h"

namespace recollect {
namespace {

constexpr std::array kCountriesThatAsk = {
    "AT", "BE", "BG", "CY", "CZ", "DE", "DK", "EE", "ES", "FI", "FR", "GB", "GR", "HR", "HU", "IE",
    "IS", "IT", "LI", "LT", "LU", "LV", "MT", "NL", "NO", "PL", "PT", "RO", "SE", "SI", "SK"};

// Keeps these keys apart from others in the same store: "AdConsent" is stored as
// "Shared_AdConsent".
constexpr const char* kSharedPrefix = "Shared_";
constexpr const char* kAnswerKey = "AdConsent";
constexpr const char* kAccepted = "accepted";
constexpr const char* kDeclined = "declined";
constexpr int kFormAlreadyOpen = 7;

}  // namespace

std::string LocalSharedPreferences::GetString(const std::string& key,
                                              const std::string& fallback) const {
  return host_.store().GetString(kSharedPrefix + key, fallback);
}

void LocalSharedPreferences::SaveString(const std::string& key, const std::string& value) {
  host_.store().SetString(kSharedPrefix + key, value);
  // Saved at once, so that an answer does not depend on a later save.
  host_.store().Save();
}

void LocalConsent::Update(bool /*tagForUnderAgeOfConsent*/, ConsentAnswer onUpdated) {
  host_.Post([onUpdated = std::move(onUpdated)] { onUpdated(std::nullopt); });
}

void LocalConsent::LoadForm(FormAnswer onLoaded) {
  // The shared pointer keeps this object alive until the call has run, and requires that a
  // shared_ptr owns it already.
  host_.Post([onLoaded = std::move(onLoaded), form = shared_from_this()] {
    onLoaded(form, std::nullopt);
  });
}

std::string LocalConsent::StoredAnswer() const { return preferences_.GetString(kAnswerKey, ""); }

ConsentStatus LocalConsent::Status() const {
  // An answer holds, and can be changed, wherever the player has moved since.
  const std::string answer = StoredAnswer();
  // Declining counts as Obtained too: the question is settled, though not in favour of ads. Any
  // other stored text counts as no answer.
  if (answer == kAccepted || answer == kDeclined) return ConsentStatus::Obtained;
  const bool asks =
      std::count(kCountriesThatAsk.begin(), kCountriesThatAsk.end(), host_.device().Country()) > 0;
  return asks ? ConsentStatus::Required : ConsentStatus::NotRequired;
}

PrivacyOptionsRequirementStatus LocalConsent::PrivacyOptionsRequirement() const {
  // Required also after an answer, so that the player can still change it.
  return Status() == ConsentStatus::NotRequired ? PrivacyOptionsRequirementStatus::NotRequired
                                                : PrivacyOptionsRequirementStatus::Required;
}

bool LocalConsent::CanRequestAds() const {
  // Status alone is not enough. With no answer, "DE" gives Required and no ads, while a country
  // off the list gives NotRequired and ads. After "declined" the status is Obtained in both, and
  // there are no ads in either.
  return Status() == ConsentStatus::NotRequired || StoredAnswer() == kAccepted;
}

void LocalConsent::Show(ConsentAnswer onDismissed) {
  // The second caller gets an error through its own callback, and the open dialog keeps the first
  // caller's.
  if (dialog_) {
    host_.Post([onDismissed = std::move(onDismissed)] {
      onDismissed(ConsentError{kFormAlreadyOpen, "The form is already open"});
    });
    return;
  }
  dialog_ = TreeTop().AddChild("ConsentForm");
  dialog_->KeepAcrossScenes();
  auto& canvas = dialog_->Add<Canvas>(order::kSystem);
  Node& card = AddDialog(*dialog_, "consent_title");
  AddParagraph(card, "Message", "consent_message", type::kBody.Colored(palette::kQuiet));

  // Both answers look alike, so that neither is pushed on the player.
  const auto addAnswer = [&](std::string name, std::string textCode, const char* answer) {
    AddTextButton(card, std::move(name), std::move(textCode), ButtonLook::Main)
        .WithClick()
        .OnTap(canvas, [this, answer, onDismissed] {
          preferences_.SaveString(kAnswerKey, answer);
          Dismiss(onDismissed);
        });
  };
  addAnswer("AcceptAds", "consent_accept", kAccepted);
  addAnswer("DeclineAds", "consent_decline", kDeclined);

  // The back key keeps an earlier answer. It is no answer itself.
  canvas.HandleBackKey(BackLayer::System, [this, onDismissed] {
    // While an answer is still required the dialog stays open, and the key is reported as handled
    // all the same.
    if (Status() != ConsentStatus::Required) Dismiss(onDismissed);
    return true;
  });
  dialog_->Awaken();
}

void LocalConsent::Dismiss(const ConsentAnswer& onDismissed) {
  // The callback is copied into the posted call before the dialog goes, because the reference
  // points into a handler attached to that dialog.
  host_.Post([onDismissed] { onDismissed(std::nullopt); });
  dialog_->Destroy();
}

}  // namespace recollect
