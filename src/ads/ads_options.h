// What the app decides about its ads before the service starts.
#pragma once

#include <array>
#include <cstdint>

#include "ads/ad_id_data.h"
#include "ads/ad_types.h"

namespace recollect {

enum class AdsInitMode : std::int8_t { NONE = -1, NORMAL };
enum class AdNetworksChoosen : std::int8_t { NONE = -1, ADMOB_LEVELPLAY, ADMOB_X3M };
enum class AdsRegion : std::int8_t { NONE = -1, RUSSIA, NON_RUSSIA };

std::string_view NameOf(AdsInitMode mode);
std::string_view NameOf(AdNetworksChoosen networks);
std::string_view NameOf(AdsRegion region);

/// The labels of the two regions, for a tool that offers the choice.
struct CountryCodeAttribute {
  static constexpr std::array Countries = {"Rusia", "Resto"};
};

struct AdsOptions {
  PerFormat<bool> adsToUse;
  AdNetworksChoosen adNetworksChoosen = AdNetworksChoosen::ADMOB_LEVELPLAY;
  AdsInitMode initMode = AdsInitMode::NONE;  ///< Only logged.
  /// The consent form waits for `ShowConsentFormToInitialize`.
  bool manualConsentShow = false;
  bool tagForChildDirectedTreatment = false;
  bool detectANR = true;

  // For development.
  bool enableDebugger = false;
  bool testAds = false;
  bool avoidNoAdsPhaseForTest = false;
  AdsRegion debugRegion = AdsRegion::NONE;  ///< Takes the place of the device's.
};

}  // namespace recollect
