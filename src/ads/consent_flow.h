// The talk with the consent client that must end well before any ad network starts, and the form
// that lets the player change their answer later.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/signal.h"
#include "platform/consent_client.h"

namespace recollect {

class AdsManager;

class ConsentFlow : public Referable {
 public:
  explicit ConsentFlow(AdsManager& ads) : ads_(ads) {}

  /// Ends with the service's `OnConsentProcessCompleted`, or with `OnFailed`.
  void Start();
  void AllowForm();
  void ShowFormOnDemand();

  bool completed() const { return step_ == Step::Completed; }
  bool userUnderGDPR() const { return userUnderGDPR_; }
  bool modificationEnabled() const { return modificationEnabled_; }

  Signal<> OnFailed;

 private:
  /// An answer counts only in the step that waits for it, so a repeated one changes nothing.
  enum class Step : std::uint8_t { Idle, Updating, LoadingForm, FormKept, FormOpen, Completed };
  using Error = std::optional<ConsentError>;

  void OnUpdated(const Error& error);
  void OnFormLoaded(std::shared_ptr<ConsentForm> form, const Error& error);
  void ShowKeptForm();
  void OnFormDismissed(const Error& error);
  void End();
  void Complete();
  void Fail();
  void LogFormError(const Error& error) const;

  AdsManager& ads_;
  Step step_ = Step::Idle;
  std::shared_ptr<ConsentForm> form_;
  bool formAllowed_ = false;
  bool userUnderGDPR_ = false;
  bool modificationEnabled_ = false;
};

}  // namespace recollect
