/*
 * Runs the consent process as a chain of client callbacks: update the information, load the form,
 * show it, then ask whether ads may be requested. step_ holds the place in that chain, and each
 * callback drops an answer that does not fit it. The chain ends in Complete, which tells the
 * service's subscribers, or in Fail, which raises OnFailed. ShowFormOnDemand stands apart and
 * leaves step_ alone.
 */
#include "ads/consent_flow.h"

#include <array>
#include <utility>

#include "ads/ads_manager.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "platform/clients.h"
#include "platform/host.h"

namespace recollect {
namespace {

constexpr int kPublisherMisconfigured = 3;

ConsentClient& Client() { return *TheHost().clients().consent; }

/// The two kinds of status share their first names.
template <class Status>
const char* StatusName(Status status) {
  // The status value is the index, so the names must keep the order of both enums; at throws for a
  // value past the last.
  constexpr std::array kNames = {"Unknown", "NotRequired", "Required", "Obtained"};
  return kNames.at(static_cast<std::size_t>(status));
}

}  // namespace

void ConsentFlow::Start() {
  // Set before the call, as OnUpdated would drop an answer that came while the step was still
  // another.
  step_ = Step::Updating;
  Client().Update(ads_.TagForChildDirectedTreatment(),
                  WhileAlive([this](const Error& error) { OnUpdated(error); }));
}

void ConsentFlow::OnUpdated(const Error& error) {
  if (step_ != Step::Updating) return;
  // This one error counts as a completed process, so the ads can start without a form; other
  // errors fail it.
  if (error && error->code == kPublisherMisconfigured) {
    ads_.Log(fmt::format("Error {}: Publishers misconfig. Initialize Ad System", error->code));
    Complete();
    return;
  }
  if (error) {
    ads_.Log(fmt::format("Error {}: Unkown", error->code));
    Fail();
    return;
  }

  const auto requirement = Client().PrivacyOptionsRequirement();
  ads_.Log("Consent info updated");
  ads_.Log(fmt::format("PrivacyOptionsRequirementStatus: {}", StatusName(requirement)));
  if (requirement == PrivacyOptionsRequirementStatus::Required) userUnderGDPR_ = true;
  step_ = Step::LoadingForm;
  Client().LoadForm(WhileAlive([this](std::shared_ptr<ConsentForm> form, const Error& formError) {
    OnFormLoaded(std::move(form), formError);
  }));
}

void ConsentFlow::OnFormLoaded(std::shared_ptr<ConsentForm> form, const Error& error) {
  if (step_ != Step::LoadingForm) return;
  if (userUnderGDPR_) {
    modificationEnabled_ = true;
    ads_.OnConsentFormModificationEnabled.Raise();
  }
  LogFormError(error);
  const ConsentStatus status = Client().Status();
  LogInfo("[AdsManager] ConsentStatus = {}", StatusName(status));
  // A missing form is not yet a failure: End asks the client, which may allow ads from an earlier
  // answer.
  if (!form || status == ConsentStatus::NotRequired || status == ConsentStatus::Obtained) {
    End();
    return;
  }
  form_ = std::move(form);
  step_ = Step::FormKept;
  // With manualConsentShow the form waits here until AllowForm. If permission came earlier,
  // formAllowed_ has kept it and the form opens at once.
  if (formAllowed_ || !ads_.options().manualConsentShow) ShowKeptForm();
}

void ConsentFlow::AllowForm() {
  formAllowed_ = true;
  if (step_ == Step::FormKept) ShowKeptForm();
}

void ConsentFlow::ShowKeptForm() {
  step_ = Step::FormOpen;
  form_->Show(WhileAlive([this](const Error& error) { OnFormDismissed(error); }));
}

void ConsentFlow::OnFormDismissed(const Error& error) {
  if (step_ != Step::FormOpen) return;
  form_.reset();
  LogFormError(error);
  if (error) {
    Fail();
  } else {
    End();
  }
}

void ConsentFlow::End() {
  if (Client().CanRequestAds()) {
    ads_.Log("Can request Ads");
    Complete();
  } else {
    ads_.Log("Cannot request Ads");
    Fail();
  }
}

void ConsentFlow::Complete() {
  // Set before raising, so a subscriber that checks the process finds it completed. Emptying the
  // signal first makes the announcement happen once for each subscriber.
  step_ = Step::Completed;
  std::exchange(ads_.OnConsentProcessCompleted, {}).Raise();
}

void ConsentFlow::Fail() {
  // Back to Idle rather than Completed, so Start can run the chain again.
  step_ = Step::Idle;
  OnFailed.Raise();
}

void ConsentFlow::ShowFormOnDemand() {
  Client().LoadForm(
      WhileAlive([this](const std::shared_ptr<ConsentForm>& form, const Error& loadError) {
        // Errors are only logged here, as a player changing their answer must not complete or fail
        // the start-up's process.
        LogFormError(loadError);
        if (form) form->Show(WhileAlive([this](const Error& error) { LogFormError(error); }));
      }));
}

void ConsentFlow::LogFormError(const Error& error) const {
  if (!error) return;
  ads_.Log(fmt::format("Error loading consent form. Error code: {}. Error msg:{}", error->code,
                       error->message));
}

}  // namespace recollect
