// Consent to ads, asked for with a dialog where the locale is of the EEA or the United Kingdom.
#pragma once

#include <memory>
#include <string>

#include "engine/node.h"
#include "platform/consent_client.h"
#include "platform/host.h"
#include "platform/shared_preferences.h"

namespace recollect {

/// Kept in the app's own store, under a prefix.
class LocalSharedPreferences : public SharedPreferences {
 public:
  explicit LocalSharedPreferences(Host& host) : host_(host) {}

  std::string GetString(const std::string& key, const std::string& fallback) const override;
  void SaveString(const std::string& key, const std::string& value) override;

 private:
  Host& host_;
};

/// It is its own form, of which one is open at most.
class LocalConsent : public ConsentClient,
                     public ConsentForm,
                     public std::enable_shared_from_this<LocalConsent> {
 public:
  explicit LocalConsent(Host& host) : host_(host), preferences_(host) {}

  void Update(bool tagForUnderAgeOfConsent, ConsentAnswer onUpdated) override;
  void LoadForm(FormAnswer onLoaded) override;
  void Show(ConsentAnswer onDismissed) override;

  PrivacyOptionsRequirementStatus PrivacyOptionsRequirement() const override;
  ConsentStatus Status() const override;
  bool CanRequestAds() const override;

 private:
  std::string StoredAnswer() const;
  void Dismiss(const ConsentAnswer& onDismissed);

  Host& host_;
  LocalSharedPreferences preferences_;
  Ref<Node> dialog_;
};

}  // namespace recollect
