// Ad-unit ids for each platform, in one record. The adapters read theirs from the settings instead.
#pragma once

#include <string>

namespace recollect {

struct AdIdPlatformData {
  std::string appId;
  std::string banner;
  std::string bannerMedium;
  std::string bannerHigh;
  std::string interstitial;
  std::string interstitialMedium;
  std::string interstitialHigh;
  std::string rewarded;
  std::string appOpenAd;
  std::string rewardedInterstitial;
  std::string native;
  std::string ironsource;
};

struct AdIdData {
  AdIdPlatformData android;
  AdIdPlatformData ios;
};

}  // namespace recollect
