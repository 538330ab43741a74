/*
 * Turns remote JSON texts into settings for the ads manager and the collapsible banner manager.
 * RemoteSetter::OnStart waits for FirebaseManager to be initialized, reads the text under the
 * component's key and passes the parsed value to the derived Apply. Both versions of Apply read
 * their members through Numbers, which tells an absent member from an unreadable one. Bad input is
 * logged and replaced by defaults, so the service receives a configuration either way.
 */
#include "ads/remote_setters.h"

#include <optional>

#include "ads/ads_manager.h"
#include "ads/collapsible_banner_manager.h"
#include "analytics/firebase_manager.h"
#include "engine/log.h"
#include "foundation/json.h"

namespace recollect {
namespace {

/// Reads the numbers of a JSON object, and remembers whether anything was amiss.
class Numbers {
 public:
  // Only a reference is kept, so the JSON value must outlive this reader. Anything but an object
  // is unsound from the start.
  explicit Numbers(const Json& object) : object_(object), sound_(object.IsObject()) {}

  bool sound() const { return sound_; }
  int Int(std::string_view name) { return Checked(name, object_[name].AsInt()); }
  float Float(std::string_view name) { return Checked(name, object_[name].AsFloat()); }

 private:
  template <class Number>
  Number Checked(std::string_view name, std::optional<Number> number) {
    // An absent member, or one that is null, gives 0 and does no harm. One that is present but
    // does not convert also gives 0, but clears the flag for good: {"Frequency": 3} is sound with
    // the other members at 0, while {"Frequency": []} is not.
    if (!number && !object_[name].IsNull()) sound_ = false;
    return number.value_or(0);
  }

  const Json& object_;
  bool sound_;
};

void LogConfiguration(const AdsConfiguration& config) {
  LogInfo("Time between fullscreen ads: {}", config.TimeBetweenFullScreenAds);
  LogInfo("{}-end device (Limit: {}GB)", config.IsLowMemoryDevice() ? "Low" : "High",
          config.RAM_Limit_GB);
  LogInfo("NoAds time. high-end: {}. low-end: {}", config.TimeNoAds, config.LowEndTimeNoAds);
  LogInfo("HighCPM time. high-end: {}. low-end: {}", config.TimeHighCPM, config.LowEndTimeHighCPM);
  LogInfo("MediumCPM time. high-end: {}. low-end: {}", config.TimeMediumCPM,
          config.LowEndTimeMediumCPM);
}

/// Without negatives. Nothing unless it is an object whose known members are numbers that fit.
std::optional<AdsConfiguration> ReadAdsConfiguration(const Json& object) {
  Numbers numbers(object);
  AdsConfiguration config{.TimeNoAds = numbers.Int("TimeNoAds"),
                          .TimeHighCPM = numbers.Int("TimeHighCPM"),
                          .TimeMediumCPM = numbers.Int("TimeMediumCPM"),
                          .RAM_Limit_GB = numbers.Int("RAM_Limit_GB"),
                          .LowEndTimeNoAds = numbers.Int("LowEndTimeNoAds"),
                          .LowEndTimeHighCPM = numbers.Int("LowEndTimeHighCPM"),
                          .LowEndTimeMediumCPM = numbers.Int("LowEndTimeMediumCPM"),
                          .TimeBetweenFullScreenAds = numbers.Float("TimeBetweenFullScreenAds"),
                          .ActionWithANR = numbers.Int("ActionWithANR"),
                          .NativeAdOrder = numbers.Int("NativeAdOrder")};
  // This must come after all the reads, since each of them can clear the flag. One bad member
  // discards the whole set, so good and bad values never mix.
  if (!numbers.sound()) return std::nullopt;
  config.RemoveNegatives();
  return config;
}

}  // namespace

void RemoteSetter::OnStart() {
  const auto apply = [this] {
    // Dropping the subscription first keeps a later initialization from applying the value a
    // second time.
    FirebaseManager::Instance->OnInitializationPass.Unsubscribe(*this);
    const std::string text = FirebaseManager::Instance->GetValue(REMOTE_CONFIG_JSON_NAME);
    // Text that does not parse becomes a default Json, so Apply still runs and decides what to do.
    Apply(Json::Parse(text).value_or(Json()));
  };
  // If initialization has already passed, the value is applied now instead of waiting for the
  // signal to be raised again.
  if (FirebaseManager::Instance->IsInitialized()) {
    apply();
  } else {
    FirebaseManager::Instance->OnInitializationPass.Subscribe(*this, apply);
  }
}

void RemoteAdsConfigurationSetter::Apply(const Json& value) {
  LogInfo("Retrieving AdsInfo");
  const auto read = ReadAdsConfiguration(value);
  if (!read) {
    LogError("ERROR retrieving json from RemoteConfig with key '{}'", REMOTE_CONFIG_JSON_NAME);
  }
  // A failed read does not end the method: the manager is still given the default configuration.
  const AdsConfiguration config = read.value_or(AdsConfiguration());
  LogConfiguration(config);
  AdsManager::Instance->SetAdsConfiguration(config);
}

void RemoteCollapsableBannerConfigurationSetter::Apply(const Json& value) {
  Numbers numbers(value);
  CollapsibleBannerConfiguration config{.Enabled = numbers.Int("Enabled"),
                                        .StartingGame = numbers.Int("StartingGame"),
                                        .Frequency = numbers.Int("Frequency"),
                                        .MaxSecondsInGame = numbers.Int("MaxSecondsInGame")};
  if (!numbers.sound()) {
    LogWarning("CollapsibleBannerManager: Error retrieving json from RemoteConfig with key '{}'",
               REMOTE_CONFIG_JSON_NAME);
    // This also resets the members that were read well.
    config = {};
  }
  config.RemoveNegatives();
  CollapsibleBannerManager::Instance->SetCollapsibleBannerCofiguration(config);
}

}  // namespace recollect
