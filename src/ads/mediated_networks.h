// The ways to reach what runs behind the ad clients: the networks that they mediate, and the
// preferences that they share with the app.
#pragma once

#include <string>
#include <vector>

namespace recollect {

namespace MediatedNetworksUserConsent {
/// Called before the first network starts: the place to pass consent on to a mediated network that
/// does not read it by itself. None needs that at present.
inline void SetConsent() {}
}  // namespace MediatedNetworksUserConsent

namespace AudienceNetwork::AdSettings {
void SetDataProcessingOptions(const std::vector<std::string>& dataProcessingOptions,
                              int country = 0, int state = 0);
}  // namespace AudienceNetwork::AdSettings

namespace AndroidNativeSharedPreferences {
std::string GetSharedPreference(const std::string& key, const std::string& defaultValue);
void SetSharedPreference(const std::string& key, const std::string& value);
}  // namespace AndroidNativeSharedPreferences

}  // namespace recollect
