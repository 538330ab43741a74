// Asks the player, where the law requires it, whether they agree to ads, and remembers the answer.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace recollect {

struct ConsentError {
  int code = 0;
  std::string message;
};

using ConsentAnswer = std::function<void(const std::optional<ConsentError>&)>;

enum class PrivacyOptionsRequirementStatus : std::uint8_t { Unknown, NotRequired, Required };
enum class ConsentStatus : std::uint8_t { Unknown, NotRequired, Required, Obtained };

class ConsentForm {
 public:
  virtual ~ConsentForm() = default;

  /// Answers when the player has dismissed the form.
  virtual void Show(ConsentAnswer onDismissed) = 0;
};

class ConsentClient {
 public:
  /// After an error there may be no form.
  using FormAnswer =
      std::function<void(std::shared_ptr<ConsentForm>, const std::optional<ConsentError>&)>;

  virtual ~ConsentClient() = default;

  virtual void Update(bool tagForUnderAgeOfConsent, ConsentAnswer onUpdated) = 0;
  virtual void LoadForm(FormAnswer onLoaded) = 0;

  virtual PrivacyOptionsRequirementStatus PrivacyOptionsRequirement() const = 0;
  virtual ConsentStatus Status() const = 0;
  virtual bool CanRequestAds() const = 0;
};

}  // namespace recollect
