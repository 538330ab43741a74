/*
 * Forwards each call to the host's ad client or shared-preferences client and keeps no state of
 * its own, so the host and its clients must exist before the first call.
 */
#include "ads/mediated_networks.h"

#include "engine/runtime.h"
#include "platform/ad_client.h"
#include "platform/clients.h"
#include "platform/host.h"
#include "platform/shared_preferences.h"

namespace recollect {

void AudienceNetwork::AdSettings::SetDataProcessingOptions(
    const std::vector<std::string>& dataProcessingOptions, int country, int state) {
  // This is the same client that AdmobAdsNetwork configures and starts.
  TheHost().clients().ads->SetDataProcessingOptions(dataProcessingOptions, country, state);
}

std::string AndroidNativeSharedPreferences::GetSharedPreference(const std::string& key,
                                                                const std::string& defaultValue) {
  return TheHost().clients().sharedPreferences->GetString(key, defaultValue);
}

void AndroidNativeSharedPreferences::SetSharedPreference(const std::string& key,
                                                         const std::string& value) {
  TheHost().clients().sharedPreferences->SaveString(key, value);
}

}  // namespace recollect
