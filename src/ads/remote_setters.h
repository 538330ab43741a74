// Components that hand the remote ads settings to their services. A key that an object lacks reads
// as 0; a value that cannot be read as a whole gives the defaults.
#pragma once

#include <string>
#include <utility>

#include "engine/component.h"

namespace recollect {

class Json;

inline constexpr const char* kAdSettingsKey = "AdSettings";

/// Applies its value once, as soon as the remote values are there, however long that takes.
class RemoteSetter : public Component {
 public:
  explicit RemoteSetter(std::string key) : REMOTE_CONFIG_JSON_NAME(std::move(key)) {}

  std::string REMOTE_CONFIG_JSON_NAME;

 private:
  void OnStart() override;
  virtual void Apply(const Json& value) = 0;
};

class RemoteAdsConfigurationSetter : public RemoteSetter {
 public:
  RemoteAdsConfigurationSetter() : RemoteSetter(kAdSettingsKey) {}

 private:
  void Apply(const Json& value) override;
};

class RemoteCollapsableBannerConfigurationSetter : public RemoteSetter {
 public:
  RemoteCollapsableBannerConfigurationSetter() : RemoteSetter("CollapsibleSettings") {}

 private:
  void Apply(const Json& value) override;
};

}  // namespace recollect
